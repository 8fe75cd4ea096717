/*
 * Builds one weapon-level record from a row. Reads that follow the header's order are cheapest,
 * because the reader tries the column after the last found one first.
 */
#include "data/tables/TableWeaponInfo.h"

#include "data/tables/TableRowReader.h"

TableWeaponInfo TableWeaponInfo::Read(TableRowReader& row) {
    TableWeaponInfo r;
    r.WeaponNo = row.Int("WeaponNo");
    r.Lv = row.Int("Lv");
    r.Name = row.Int("Name");
    r.Damage = row.Int("Damage");
    r.UI = row.Text("UI");
    r.UpgradeAmount = row.Int("UpgradeAmount");
    r.PriceType = row.Enum<ItemPriceType>("PriceType");
    r.Price = row.Int("Price");
    r.Desc = row.Int("Desc");
    r.UpgradeDesc = row.Int("UpgradeDesc");
    return r;
}
