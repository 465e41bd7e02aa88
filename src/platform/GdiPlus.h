#pragma once
// GDI+ for the whole process: started on first use, stopped once at unload.
//
// GDI+ may not start inside DllMain (its start-up loads libraries and, by
// default, creates a thread), so nothing starts it at load: the first caller
// that needs it does. It runs without its background thread, which is what
// lets the module's unload step stop it without waiting on a thread that the
// loader lock keeps from ever finishing.

// Starts GDI+ when it is not running yet; answers whether it runs. Safe to
// call from any thread and any number of times.
bool EnsureGdiPlus() noexcept;

// Whether GDI+ runs now.
bool GdiPlusRunning() noexcept;

// Stops GDI+ when this process started it through EnsureGdiPlus; nothing
// otherwise. Every GDI+ object must be gone by then. A later EnsureGdiPlus
// starts it afresh.
void ShutdownGdiPlus() noexcept;
