#pragma once
// Window tests: a fresh program state with the default settings installed, and the main window
// started as the program starts it. Child windows left open are unloaded after each test.

#include <memory>

#include "shell/FrmMDI.h"
#include "support/Fixtures.h"

class WindowTest : public StoreTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the main window and runs its start-up.
    FrmMDI& StartProgram();
    // Delivers posted events (deferred deletes included).
    static void Settle();

    std::unique_ptr<FrmMDI> mdi_;
};
