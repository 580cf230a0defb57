// One runner of the method's program serving the runs of several cores one after another, as a
// worker of the batch comparison uses it: a real child process that tells who answers.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "advisor/ProgramProtocol.h"
#include "console/Program.h"

namespace tobrik::test {
namespace {

// Two runs one after another on one runner, as a worker of the batch makes them: the second run's
// core chooses the same command line again and keeps the program that the first one started.
TEST(ProgramRunnerShared, TheNextRunKeepsTheProgramAndItsRunNumberGrows) {
  // Says its process number and the run line of each request, and stays where it is.
  const std::string commandLine =
      "sh -c " + program::QuoteWord(
                     "while read -r l; do case \"$l\" in run*) r=$l;; end) echo \"say $$ $r\"; echo stay;; esac; done");
  ProgramRunner runner;
  std::vector<std::string> said;
  for (int run = 0; run < 2; ++run) {
    HeadlessProgram p(TOBRIK_PICTURES, &runner);
    p.form.SetPicturesEnabled(false);
    p.Start(3, false);
    p.core.ChooseProgram(commandLine, 5000);
    p.core.Click(Ctl::PrimaryMethod4);
    p.core.Click(Ctl::SuggestStep);
    p.form.DeliverReplies();
    ASSERT_TRUE(p.form.Notices.empty()) << p.form.Printed.front();
    said.push_back(p.form.Memo().back());
  }
  std::istringstream first(said[0]), second(said[1]);
  std::string pid1, pid2, word;
  int run1 = 0, run2 = 0;
  first >> pid1 >> word >> run1;
  second >> pid2 >> word >> run2;
  EXPECT_EQ(pid1, pid2) << said[0] << " / " << said[1];
  EXPECT_EQ(run1, 1);
  EXPECT_GT(run2, run1);
}

}  // namespace
}  // namespace tobrik::test
