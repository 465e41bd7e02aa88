#pragma once
// The host services the factory creates, and the numbered services.
#include "contracts/HostServices.h"

namespace standin {

// A fresh instance, carrying the caller's reference, of a service the factory
// can create; nothing for any other identifier.
IUnknown* NewServiceInstance(REFGUID id);
IFactoryServices* NewFactoryServices();

}  // namespace standin
