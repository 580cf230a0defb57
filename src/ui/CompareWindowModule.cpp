// How the main window gets its "Porovnanie metód": linked into a program (the window tests), the
// window registers its maker with TForm1 when the program starts; tobrik itself loads it as the module
// tobrik-compare.so at the first opening and calls the entry point below.
#include <QtGlobal>

#include "ui/TCompareForm.h"
#include "ui/TForm1.h"

namespace tobrik {
namespace {
QWidget* MakeComparisonWindow(TForm1* main) { return new TCompareForm(main); }
const bool registered = (TForm1::SetComparisonWindowMaker(&MakeComparisonWindow), true);
}  // namespace
}  // namespace tobrik

extern "C" Q_DECL_EXPORT QWidget* tobrik_make_comparison_window(tobrik::TForm1* main) {
  return tobrik::MakeComparisonWindow(main);
}
