/*
 * Checks that clicks on the help and print menu items reach the help viewer and the printer held
 * in the program's services. Each test starts a rig, connects the handlers, clicks, and then looks
 * at what the fake service recorded.
 */
#include "options/help.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "fakes/fakes.h"

namespace tovan {
namespace {

class CountingPrinter : public Printer {
 public:
  int setups = 0, prints = 0;
  void setup() override { ++setups; }
  void printWindow() override { ++prints; }
};

TEST(HelpMenu, TopicsOpenTheHelpFileAtTheirKeyword) {
  test::TestRig rig;
  rig.start();
  connectHelpHandlers(rig.c());
  Form& f = rig.form();
  f.mnuHContents.click();
  f.mnuHOptions.click();
  f.mnuHParam.click();
  EXPECT_EQ(rig.help.opened, (std::vector<std::string>{"/opt/tovan/tovan.html#Contents",
                                                       "/opt/tovan/tovan.html#Options",
                                                       "/opt/tovan/tovan.html#Parameters"}));
  EXPECT_TRUE(rig.messages.texts.empty());
}

TEST(HelpMenu, PrintItemsReachThePrinter) {
  test::TestRig rig;
  rig.start();
  connectHelpHandlers(rig.c());
  CountingPrinter printer;
  // The printer is put in place after the handlers were connected, so they must look up the
  // service at the click and not keep an earlier pointer.
  rig.c().sv.printer = &printer;
  rig.form().mnuSetup.click();
  rig.form().mnuPrintform.click();
  rig.form().mnuPrintform.click();
  EXPECT_EQ(printer.setups, 1);
  EXPECT_EQ(printer.prints, 2);
}

// The batch front end has no help viewer and no printer: the items must simply do nothing.
TEST(HelpMenu, MissingServicesAreSkipped) {
  // The clicks run in a child process: a crash on a null service fails this test alone, and only
  // reaching exit(0) passes.
  EXPECT_EXIT(
      {
        test::TestRig rig;
        rig.start();
        connectHelpHandlers(rig.c());
        rig.c().sv.help = nullptr;
        rig.c().sv.printer = nullptr;
        for (Control* c : {&rig.form().mnuHContents, &rig.form().mnuHOptions, &rig.form().mnuHParam,
                           &rig.form().mnuSetup, &rig.form().mnuPrintform})
          c->click();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tovan
