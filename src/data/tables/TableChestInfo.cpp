/*
 * Builds one chest record; the strings must match the file's header, so renaming a field leaves
 * them as they are.
 */
#include "data/tables/TableChestInfo.h"

#include "data/tables/TableRowReader.h"

TableChestInfo TableChestInfo::Read(TableRowReader& row) {
    TableChestInfo r;
    r.chestNo = row.Int("ChestNo");
    r.selectCount = row.Int("SelectCount");
    r.pickCount = row.Int("PickCount");
    r.adsPickCount = row.Int("AdsPickCount");
    r.goods = row.Text("Goods");
    return r;
}
