/*
 * Builds one upgrade level of a character from a row.
 */
#include "data/tables/TableCharacterUpgradeInfo.h"

#include "data/tables/TableRowReader.h"

TableCharacterUpgradeInfo TableCharacterUpgradeInfo::Read(TableRowReader& row) {
    TableCharacterUpgradeInfo r;
    r.No = row.Int("No");
    // Kept as read, but the row's place among its character's rows sets the level: the third is
    // level 3 whatever Lv says.
    r.Lv = row.Int("Lv");
    r.UpgradeAmount = row.Int("UpgradeAmount");
    r.PriceType = row.Enum<ItemPriceType>("PriceType");
    r.Price = row.Int("Price");
    r.UpgradeDesc = row.Int("UpgradeDesc");
    return r;
}
