/* The smallest 32-bit Windows program: it only ends with a code of its own, so
   that whoever starts it can tell that it really ran. */
int main(void)
{
    return 32;
}
