// Invoice: prints the invoice of one customer with its lines and total.
#include "invoice.ch"

function Main()
   local aLines := { { "Paper, A4, 500 sheets", 2, 4.75 }, ;
                     { "Ink cartridge, black", 1, 19.90 } }
   local aLine

   ? "Invoice for:", "Northgate Stationers"
   for each aLine in aLines
      ? FormatLine( aLine[ 1 ], aLine[ 2 ], aLine[ 3 ] )
   next
   ? "Total:", FormatMoney( SumLines( aLines ) )
return nil
