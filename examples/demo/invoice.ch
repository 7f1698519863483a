// Invoice: widths of the printed columns.
#define ITEM_WIDTH   30
#define MONEY_WIDTH  10
