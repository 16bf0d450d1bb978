// The library search. Library dictionaries are not read yet, so no library module serves an
// external and the externals that the object files leave open stay unresolved.
#include "library_search.h"

#include "run.h"

std::unique_ptr<LinkModule> search_libraries(LinkRun&)
{
    return nullptr;
}
