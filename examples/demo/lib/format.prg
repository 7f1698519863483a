// Formatting of invoice lines and amounts.
#include "..\invoice.ch"

function FormatLine( cItem, nCount, nPrice )
return PadR( cItem, ITEM_WIDTH ) + Str( nCount, 4 ) + FormatMoney( nCount * nPrice )

function FormatMoney( nAmount )
return Str( nAmount, MONEY_WIDTH, 2 )
