/*
 * Checks that WithFullStop looks at the end of the text and appends a full stop only after a
 * character above '.' in code order: '/' (0x2F) gains one, '-' (0x2D) and '!' do not, and empty
 * text stays empty.
 */
#include <gtest/gtest.h>

#include "error_message.h"

TEST(WithFullStop, AddsOneOnlyAfterCharactersAboveTheFullStop)
{
    EXPECT_EQ(razu::WithFullStop("''abc'' n'est pas une valeur entière valide"),
              "''abc'' n'est pas une valeur entière valide.");
    EXPECT_EQ(razu::WithFullStop("Impression en cours"), "Impression en cours.");
    EXPECT_EQ(razu::WithFullStop(""), "");
    EXPECT_EQ(razu::WithFullStop("done."), "done.");
    EXPECT_EQ(razu::WithFullStop("what!"), "what!");
    EXPECT_EQ(razu::WithFullStop("a-"), "a-");
    EXPECT_EQ(razu::WithFullStop("path/"), "path/.");
    // In UTF-8 the last byte of é is 0xA9, which a signed char would hold as negative and so below
    // '.'.
    EXPECT_EQ(razu::WithFullStop("fini é"), "fini é.");
    EXPECT_EQ(razu::WithFullStop("Code : 5.\nAccès refusé"), "Code : 5.\nAccès refusé.");
}
