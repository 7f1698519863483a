// Totals of invoice lines: count times price, summed.
function SumLines( aLines )
   local nTotal := 0
   local aLine

   for each aLine in aLines
      nTotal += aLine[ 2 ] * aLine[ 3 ]
   next
return nTotal
