#pragma once
// The host log service: it writes every line it is given to the trace
// records, whether tracing is on or not; asking first is the caller's part.
#include "contracts/HostServices.h"

namespace standin {

IDebugger* NewDebugger();

}  // namespace standin
