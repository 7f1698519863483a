/* A short check number for an invoice: the sum of the customer's characters, modulo 9973. */

long InvoiceCheck(const char *name)
{
   unsigned long sum = 0;

   while (name != 0 && *name != '\0')
      sum += (unsigned char) *name++;
   return (long) (sum % 9973);
}
