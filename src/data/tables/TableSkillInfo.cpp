/*
 * Fills one skill-level record from a row, naming each column exactly as the table header does;
 * problems gather in the reader.
 */
#include "data/tables/TableSkillInfo.h"

#include "data/tables/TableRowReader.h"

TableSkillInfo TableSkillInfo::Read(TableRowReader& row) {
    TableSkillInfo r;
    r.SkillNo = row.Int("SkillNo");
    r.Lv = row.Int("Lv");
    r.Name = row.Int("Name");
    r.UI = row.Text("UI");
    r.UpgradeAmount = row.Int("UpgradeAmount");
    // A plain cast of the column's int: a number outside the enum is kept without an error.
    r.PriceType = row.Enum<ItemPriceType>("PriceType");
    r.Price = row.Int("Price");
    r.Desc = row.Int("Desc");
    r.UpgradeDesc = row.Int("UpgradeDesc");
    return r;
}
