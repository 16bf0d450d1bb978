/* console.h - what the C modules of the example see of each other and of console.asm. */
#ifndef CONSOLE_H
#define CONSOLE_H

void put_char(char c);                 /* console.asm */
void put_text(const char *text);       /* report.c */
void put_number(unsigned int value);   /* report.c */

#endif
