#pragma once
// The wait panel of the main window (PanelXML, with its running indicator RxGIFAnim) shown
// while an export file is written and sent. It is painted at once, without running the
// event loop, so nothing else of the program runs while the upload blocks.
namespace vlt::exchange {

void showPanel();
void hidePanel();
// The export window's progress bar, when the window exists.
void setProgress(int percent);

} // namespace vlt::exchange
