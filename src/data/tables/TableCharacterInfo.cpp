/*
 * Builds one character record from a row, which ReadTable appends in file order.
 */
#include "data/tables/TableCharacterInfo.h"

#include "data/tables/TableRowReader.h"

TableCharacterInfo TableCharacterInfo::Read(TableRowReader& row) {
    TableCharacterInfo r;
    r.No = row.Int("No");
    // An integer because the text itself is in the language table, under this word code.
    r.Name = row.Int("Name");
    r.WeaponNo = row.Int("WeaponNo");
    r.UI = row.Text("UI");
    r.Sound = row.Text("Sound");
    r.Desc = row.Text("Desc");
    r.PriceType = row.Enum<ItemPriceType>("PriceType");
    r.Price = row.Int("Price");
    r.sortOrder = row.Int("SortOrder");
    return r;
}
