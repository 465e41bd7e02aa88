#pragma once
// The service factory the module asks for its host services.
#include "contracts/HostServices.h"

namespace standin {

IServiceFactory* NewServiceFactory();

}  // namespace standin
