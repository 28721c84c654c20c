#include "platform/MemoryReturn.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tess {

void MemoryReturnToSystem()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace tess
