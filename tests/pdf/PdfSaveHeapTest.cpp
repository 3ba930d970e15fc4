#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "TestSupport.h"
#include "pdf/PdfLibrary.h"

#if defined(__GLIBC__)
#include <sys/resource.h>
#endif

namespace {

constexpr size_t kBlock = size_t(10) << 20;  // as large as the blocks Qt's PDF writer takes
constexpr size_t kTouched = size_t(1) << 20;  // the part of each block written
constexpr int kTakes = 200;

#if defined(__GLIBC__)
long PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}
#endif

}  // namespace

// Started by TheProcessKeepsTheLibrarysOwnHeapLimits: saves a book-like
// document or not (RELAVO_TEST_SAVE_HEAP "save" or "fresh"), then takes and
// frees a large block over and over as any later work of the process may,
// and prints the page faults the takes cost.
TEST(PdfSaveHeap, TakesProcess) {
    const QByteArray mode = qgetenv("RELAVO_TEST_SAVE_HEAP");
    if (mode.isEmpty())
        GTEST_SKIP() << "started by TheProcessKeepsTheLibrarysOwnHeapLimits";
#if defined(__GLIBC__)
    if (mode == "save") {
        PdfLibrary pdf;
        pdf.AddFont(QStringLiteral("Arial"));
        for (int page = 1; page <= 30; ++page) {
            if (page > 1)
                pdf.AppendPage();
            for (int line = 0; line < 40; ++line)
                pdf.DrawText(40, 40 + line * 18, QStringLiteral("Strona %1, wiersz %2: Łódź, Żółć").arg(page).arg(line));
        }
        ASSERT_FALSE(pdf.SaveToBytes().isEmpty()) << pdf.LastError().toStdString();
    }
    const long before = PageFaults();
    for (int take = 0; take < kTakes; ++take) {
        char* block = static_cast<char*>(std::malloc(kBlock));
        ASSERT_NE(block, nullptr);
        std::memset(block, 1, kTouched);
        std::free(block);
    }
    std::cout << "page faults of the takes: " << PageFaults() - before << std::endl;
#endif
}

// A save leaves the C library's heap as it was: large blocks taken and freed
// later in the process cost about the page faults they cost in a process
// that saved nothing (the library slides its limits after the first such
// block and keeps the next ones in the heap). A save that set the heap's
// limits would leave every later block mapped and faulted in anew.
TEST(PdfSaveHeap, TheProcessKeepsTheLibrarysOwnHeapLimits) {
#if defined(__GLIBC__)
    long faults[2] = {-1, -1};
    const char* const modes[] = {"fresh", "save"};
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"GLIBC_TUNABLES", "MALLOC_MMAP_THRESHOLD_", "MALLOC_TRIM_THRESHOLD_",
                                 "MALLOC_TOP_PAD_", "MALLOC_MMAP_MAX_"})
            env.remove(name);
        env.insert("RELAVO_TEST_SAVE_HEAP", modes[i]);
        const TestRun run = RunTestAlone("PdfSaveHeap.TakesProcess", env);
        ASSERT_EQ(run.status, 0) << modes[i] << "\n" << run.output.toStdString();
        const QRegularExpressionMatch told = QRegularExpression("page faults of the takes: (\\d+)").match(run.output);
        ASSERT_TRUE(told.hasMatch()) << run.output.toStdString();
        faults[i] = told.captured(1).toLong();
    }
    // A block mapped anew faults at least once a take (once for each of its
    // pages, or of its huge pages where the system gives those).
    EXPECT_LE(faults[1], faults[0] + kTakes / 10) << "after a save: " << faults[1] << ", without: " << faults[0];
#else
    GTEST_SKIP() << "the heap's limits are the GNU C library's";
#endif
}
