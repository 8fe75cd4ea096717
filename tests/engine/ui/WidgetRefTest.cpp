/*
 * Binds widget references by path in a small object tree and checks what they hold and what is
 * logged. A path starts below the object handed to the bind call and names each step, so equal
 * names in different rows stay apart. A required reference that finds nothing logs one error, an
 * optional one logs nothing, and both stay empty.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetRef.h"
#include "engine/util/Log.h"
#include "support/TestWorld.h"

namespace {

// Panel > RowA > Star0, Panel > RowB > Star0 (with an image), Panel > Title (with a text).
struct Panel {
    // Members are initialised in the order they are declared: the world has to come first, and
    // each parent before its children.
    TestWorld t;
    eng::GameObject* root = t.world.CreateObject("Panel");
    eng::GameObject* rowA = t.world.CreateObject("RowA", root);
    eng::GameObject* starA = t.world.CreateObject("Star0", rowA);
    eng::GameObject* rowB = t.world.CreateObject("RowB", root);
    eng::GameObject* starB = t.world.CreateObject("Star0", rowB);
    eng::GameObject* title = t.world.CreateObject("Title", root);
    Panel() {
        // RowA's star gets no image, so its path finds an object that lacks the component asked
        // for.
        starB->AddComponent<eng::Image>();
        title->AddComponent<eng::Text>();
        title->SetActive(false);  // hidden widgets bind too
    }
};

}  // namespace

TEST(WidgetRef, BindsTheObjectOrComponentAtTheExactPath) {
    Panel p;
    eng::LogCapture log;
    eng::WidgetRef<eng::GameObject> star{"RowB/Star0"};
    eng::WidgetRef<eng::Image> image{"RowB/Star0"};
    eng::WidgetRef<eng::Text> title{"Title"};
    eng::BindWidgets(*p.root, star, image, title);
    EXPECT_EQ(star.get(), p.starB);
    EXPECT_EQ(image.get(), p.starB->GetComponent<eng::Image>());
    EXPECT_EQ(title->gameObject().name(), "Title");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(WidgetRef, MissingRequiredWidgetIsAnErrorNamingItsPathAndAnOptionalOneIsQuietlyEmpty) {
    struct Case {
        const char* path;
        bool required;
        const char* logged;  // null: nothing
    };
    // There are two ways to miss, no object at the path or an object without the component, and
    // each is tried as required and as optional.
    for (const Case& c : {Case{"RowC/Star0", true, "required widget \"RowC/Star0\" is missing"},
                          Case{"Star0", true, "required widget \"Star0\" is missing"},  // not a search by name
                          Case{"RowA/Star0", true, "required widget \"RowA/Star0\" has no eng::Image"},
                          Case{"RowC/Star0", false, nullptr}, Case{"RowA/Star0", false, nullptr}}) {
        SCOPED_TRACE(c.path);
        Panel p;
        eng::LogCapture log;
        eng::WidgetRef<eng::Image> ref{c.path, c.required};
        EXPECT_EQ(ref.Bind(*p.root), nullptr);
        EXPECT_EQ(ref.get(), nullptr);
        if (c.logged) {
            // Stops the test here if the log is empty, because front() below needs a line.
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_TRUE(log.Contains(c.logged)) << log.Lines().front();
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}
