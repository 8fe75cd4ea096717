/*
 * Checks that a form encodes to name=value pairs joined by "&", in the order added and not sorted.
 */
#include <gtest/gtest.h>

#include "engine/net/HttpForm.h"

TEST(HttpFormTest, EncodesFieldsInOrderPercentEncoded) {
    struct Case {
        eng::HttpForm form;
        const char* expected;
    };
    // Bytes outside ASCII are escaped one by one, and an empty field still writes its "=".
    const Case cases[] = {
        {eng::HttpForm(), ""},
        {eng::HttpForm().AddField("b", "2").AddField("a", "1"), "b=2&a=1"},
        {eng::HttpForm().AddField("name", "A b+c&d=e/~_.-"), "name=A%20b%2Bc%26d%3De%2F~_.-"},
        {eng::HttpForm().AddField("k", "\xED\x95\x9C").AddField("", ""), "k=%ED%95%9C&="},
    };
    for (const Case& c : cases) EXPECT_EQ(c.form.Encode(), c.expected);
}
