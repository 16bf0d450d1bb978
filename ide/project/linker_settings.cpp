// The defaults of the linker option set.
#include "linker_settings.h"

CLinkerSettings::CLinkerSettings(const AddressMaxima& maxima)
    : BestFit(0),
      CaseSensitive(1),
      OverlapCodeData(0),
      WarnDuplicateLibSymbols(0),
      MaxCode(maxima.code),
      MaxData(maxima.data),
      MaxXData(maxima.xdata),
      MaxDataOnChip(maxima.on_chip_data),
      AbsAutoDependency(1),
      AbsDebugInfo(1),
      AbsLineNumbers(1),
      AbsLocalSymbols(1),
      AbsPublicSymbols(1),
      AbsFormat(0),
      GenerateListing(1),
      ListXref(1),
      ListMemoryMap(1),
      ListLineNumbers(1),
      ListLocalSymbols(1),
      ListPublicSymbols(0),
      PageLength(60),
      PageWidth(80)
{
}
