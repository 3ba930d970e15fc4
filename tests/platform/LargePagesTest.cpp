#include <gtest/gtest.h>

#include <QString>

#include "platform/LargePages.h"

// A list grown one by one through the large-page blocks keeps every element
// in order, moved and not copied, and doubles its room each time it is full.
TEST(LargePages, GrowingListKeepsItsElementsInOrder) {
    std::vector<QString> list;
    std::vector<const void*> firstData;
    size_t grownTimes = 0;
    for (int i = 0; i < 5000; ++i) {
        const size_t before = list.capacity();
        Platform::MakeRoomForOneMore(list);
        if (list.capacity() != before) {
            ++grownTimes;
            EXPECT_GE(list.capacity(), 2 * before);
        }
        ASSERT_GT(list.capacity(), list.size());
        list.push_back(QString::number(i));
        firstData.push_back(list.back().constData());
    }
    for (int i = 0; i < 5000; ++i) {
        ASSERT_EQ(list[size_t(i)], QString::number(i));
        // Moved: the text is still the one first stored.
        ASSERT_EQ(static_cast<const void*>(list[size_t(i)].constData()), firstData[size_t(i)]);
    }
    EXPECT_LE(grownTimes, 8u);
}

// The hint accepts blocks of any size and place, large pages or not.
TEST(LargePages, HintOnAnyBlockIsHarmless) {
    std::vector<char> small(100, 'x');
    Platform::PreferLargePages(small.data(), small.size());
    std::vector<char> big(size_t(5) << 20);
    Platform::PreferLargePages(big.data() + 1, big.size() - 1);
    big.back() = 'y';
    EXPECT_EQ(small.front(), 'x');
    EXPECT_EQ(big.back(), 'y');
}
