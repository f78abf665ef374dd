// SPDX-License-Identifier: MIT
// The tests' entry, as GoogleTest's own but for its exit status: a run in
// which every case was skipped, and none failed, ends with the status that
// ctest shows as skipped; a run in which no case ran at all fails. So a
// test that could not run never passes, and a failed case always fails.
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    if (rc != 0 || GTEST_FLAG_GET(list_tests))
        return rc;
    const testing::UnitTest& u = *testing::UnitTest::GetInstance();
    if (u.test_to_run_count() == 0) {
        std::fprintf(stderr, "no test ran\n");
        return 1;
    }
    return u.skipped_test_count() == u.test_to_run_count() ? 77 : 0;
}
