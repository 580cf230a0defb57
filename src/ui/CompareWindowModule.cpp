// How the main window gets its "Porovnanie metód" and "Učenie genotypu": linked into a program (the
// window tests), each window registers its maker with TForm1 when the program starts; tobrik itself
// loads them from the module tobrik-compare.so at the first opening of either and calls the entry
// points below.
#include <QtGlobal>

#include "ui/TCompareForm.h"
#include "ui/TForm1.h"
#include "ui/TLearnForm.h"

namespace tobrik {
namespace {
QWidget* MakeComparisonWindow(TForm1* main) { return new TCompareForm(main); }
QWidget* MakeLearningWindow(TForm1* main) { return new TLearnForm(main); }
const bool registered = (TForm1::SetComparisonWindowMaker(&MakeComparisonWindow), true);
const bool learningRegistered = (TForm1::SetLearningWindowMaker(&MakeLearningWindow), true);
}  // namespace
}  // namespace tobrik

extern "C" Q_DECL_EXPORT QWidget* tobrik_make_comparison_window(tobrik::TForm1* main) {
  return tobrik::MakeComparisonWindow(main);
}

extern "C" Q_DECL_EXPORT QWidget* tobrik_make_learning_window(tobrik::TForm1* main) {
  return tobrik::MakeLearningWindow(main);
}
