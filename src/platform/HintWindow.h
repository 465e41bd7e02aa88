#pragma once
// The hint of the control under the mouse, shown as a tooltip beside the
// cursor while the mouse stays over it. One tooltip serves the whole module.
class Control;

void ShowControlHint(Control* control);
void HideControlHint(Control* control);
// At unload.
void DestroyHintWindow();
