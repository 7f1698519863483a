// The entry of a test program that opens real windows: the desktop toolkit is started on
// the display the test runner provides, the tests run, and the toolkit is shut down again.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include <clocale>
#include <cstdio>

namespace {

// The toolkit's application object; the pages run their own modal loops.
class TestApp : public wxApp {
 public:
  bool OnInit() override {
    SetExitOnFrameDelete(false);
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The toolkit does not set the locale itself; without it narrow texts decode to nothing.
  std::setlocale(LC_ALL, "");
  int toolkit_argc = 1;
  char* toolkit_argv[] = {argv[0], nullptr};
  wxApp::SetInstance(new TestApp);
  if (!wxEntryStart(toolkit_argc, toolkit_argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "cannot start the desktop toolkit (is DISPLAY set?)\n");
    return 1;
  }
  wxInitAllImageHandlers();
  const int status = RUN_ALL_TESTS();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return status;
}
