// A unit of a base library compiled without Qt Widgets' headers.
#include "book/Quoted.h"
