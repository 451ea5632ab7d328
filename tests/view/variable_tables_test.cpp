// Every variable is described once per layer: a row of the map's table, of the command catalogue
// and of the display table (an explicit "none" where the instrument or the screen has nothing),
// and the tables agree with the sheet table and the editors' fields.
#include <gtest/gtest.h>

#include "instrument/commands.h"
#include "map/map.h"
#include "view/refresh.h"

namespace {

bool inSheetTable(int id) {
    for (const MapTabBlock& b : MAP_TAB_BLOCKS)
        for (int column : {b.amplitude, b.phase, b.on, b.frequency, b.frequency2})
            if (column == id) return true;
    return false;
}

bool isGroupColumn(int id) {
    for (const MapTabBlock& b : MAP_TAB_BLOCKS)
        if (b.group == id) return true;
    return false;
}

}  // namespace

TEST(VariableTables, EveryIdHasARowInEachLayerOrNoneAnywhere) {
    int variables = 0;
    for (int id = MAP_FIRST_ID; id <= MAP_LAST_ID; ++id) {
        SCOPED_TRACE(id);
        const MapVariableRow* variable = MapVariableOf(id);
        const CatalogueRow* command = InstrumentCatalogueOf(id);
        const DisplayRow* display = ViewDisplayOf(id);
        if (!variable) {
            EXPECT_EQ(command, nullptr);
            EXPECT_EQ(display, nullptr);
            continue;
        }
        ++variables;
        ASSERT_NE(command, nullptr);
        ASSERT_NE(display, nullptr);
        // What the instrument holds per channel the map holds per channel.
        if (command->command != CMD_NONE && command->perChannel) {
            EXPECT_EQ(variable->scope, MapScope::PerChannel);
        }
        const bool sheet = display->on == ShownOn::Sheet || display->on == ShownOn::SheetAndEditor;
        const bool editor = display->on == ShownOn::Editor || display->on == ShownOn::SheetAndEditor;
        EXPECT_EQ(sheet, inSheetTable(id));
        EXPECT_EQ(editor, ViewEditorShows(id));
        if (display->on == ShownOn::EditorGroup) {
            EXPECT_EQ(command->command, CMD_NONE);
        }
        if (isGroupColumn(id)) {
            EXPECT_EQ(display->on, ShownOn::EditorGroup);
        }
    }
    // 33 settings, two harmonic blocks and ten more from VAR_INTER_GROUP.
    EXPECT_EQ(variables, 33 + 2 * MAP_HARMONICS + 10);
}
