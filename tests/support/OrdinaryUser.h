#pragma once
// Permissions bind every user but root: run as root, a test lets the program act as the user
// "nobody" (uid and gid 65534) for the life of a scope. Run as another user, nothing changes.

#include <gtest/gtest.h>
#include <unistd.h>

constexpr uid_t kNobody = 65534;

class AsOrdinaryUser {
  public:
    AsOrdinaryUser() {
        if (::geteuid() != 0) return;
        switched_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
        EXPECT_TRUE(switched_);
    }
    ~AsOrdinaryUser() {
        if (!switched_) return;
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(0), 0);
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

  private:
    bool switched_ = false;
};
