#include "platform/Application.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {
Application theApplication;
Application* currentApplication = &theApplication;
}  // namespace

Application& App() { return theApplication; }

Application* Application::Current() { return currentApplication; }
void Application::SetCurrent(Application* application) { currentApplication = application; }

HINSTANCE ModuleInstance() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }
