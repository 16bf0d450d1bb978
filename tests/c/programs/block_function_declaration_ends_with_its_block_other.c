/* The second unit of block_function_declaration_ends_with_its_block.c: a function it calls. */
long other_unit(void)
{
    return 0x12340L;
}
