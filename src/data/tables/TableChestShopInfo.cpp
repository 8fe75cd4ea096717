/*
 * Builds one shop offer from a row: what is given, two ways to pay for it, and how it is shown.
 */
#include "data/tables/TableChestShopInfo.h"

#include "data/tables/TableRowReader.h"

TableChestShopInfo TableChestShopInfo::Read(TableRowReader& row) {
    TableChestShopInfo r;
    r.ProductNo = row.Int("ProductNo");
    r.Category = row.Int("Category");
    r.ItemType = row.Enum<GameItemType>("ItemType");
    r.Item = row.Int("Item");
    // Price type, price and amount with the same digit belong together, so a change to one
    // option's columns has to keep its three reads paired.
    r.PriceType1 = row.Enum<ItemPriceType>("PriceType1");
    r.Price1 = row.Int("Price1");
    r.Amount1 = row.Int("Amount1");
    r.PriceType2 = row.Enum<ItemPriceType>("PriceType2");
    r.Price2 = row.Int("Price2");
    r.Amount2 = row.Int("Amount2");
    r.Goods = row.Text("Goods");
    r.Name = row.Int("Name");
    r.Desc = row.Int("Desc");
    return r;
}
