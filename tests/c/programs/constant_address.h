/* Constant addresses in the C test programs. On the XA an object is placed at a fixed address
   and reached through the plain cast of that address. The host has nothing at those addresses:
   there each one lands, through the program's host_place, in the object placed at it. */
#ifndef CONSTANT_ADDRESS_H
#define CONSTANT_ADDRESS_H

#ifdef __XA__
#define PLACED_AT(address) _at_ address
#define AT(type, address) ((type)(address))
#else
#define far
#define PLACED_AT(address)
#define AT(type, address) ((type)host_place(address))
static void *host_place(long address);
#endif

#endif
