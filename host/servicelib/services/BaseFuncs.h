#pragma once
// The host's base functions: periods, money texts, paths, parameter texts.
// They need no data: a test can rely on them whatever the sample holds.
#include "contracts/HostServices.h"

namespace standin {

IBaseFuncs* NewBaseFuncs();

}  // namespace standin
