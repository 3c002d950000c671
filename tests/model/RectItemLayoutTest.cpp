/*
 * Pins the size of the rectangle record that files store.
 */
#include <gtest/gtest.h>
#include "model/RectItem.h"
TEST(RectItemLayout, IsTheFileRecordOf276Bytes) { EXPECT_EQ(sizeof(korvi::RectItem), 276u); }
