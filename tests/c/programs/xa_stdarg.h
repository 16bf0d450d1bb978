/* Variable argument lists for the C test programs: the host's <stdarg.h>, and on the XA the
   calling convention's layout, where the arguments lie on the stack in their order, each
   taking whole words. */
#ifndef XA_STDARG_H
#define XA_STDARG_H

#ifdef __XA__
typedef char *va_list;
#define va_start(ap, last) ((ap) = (char *)&(last) + ((sizeof(last) + 1) & ~1))
#define va_arg(ap, type) (*(type *)(((ap) += ((sizeof(type) + 1) & ~1)) - ((sizeof(type) + 1) & ~1)))
#define va_end(ap)
#else
#include <stdarg.h>
#endif

#endif
