/* The checksum of floating-point values for the random floating-point programs, included after
   csmith.h. Float and double are IEEE binary32 and binary64 on the XA and on the host that
   builds the reference, so a value is hashed by its bits (least significant byte first on
   both), but rounded to the nearest multiple of 2^24 units in the last place first: a result
   that the two sides round a little differently in a long chain of operations then still
   counts as the same value, while any real fault moves the leading 28 bits of the fraction.
   Negative zero counts as zero. */
#ifndef FLOAT_CHECKSUM_H
#define FLOAT_CHECKSUM_H

#define FLOAT_CHECKSUM_DROPPED_BITS 24

static void transparent_crc_double(double value)
{
    union {
        double number;
        uint8_t bytes[8];
    } bits;
    uint32_t low = 0;
    uint32_t high = 0;
    uint32_t rounded;
    int count;
    if (value == 0.0)
        value = 0.0;
    bits.number = value;
    for (count = 3; count >= 0; count--) {
        low = (low << 8) | bits.bytes[count];
        high = (high << 8) | bits.bytes[count + 4];
    }
    rounded = low + (1UL << (FLOAT_CHECKSUM_DROPPED_BITS - 1));
    if (rounded < low)
        high++;
    transparent_crc(high, "", 0);
    transparent_crc(rounded >> FLOAT_CHECKSUM_DROPPED_BITS, "", 0);
}

#endif
