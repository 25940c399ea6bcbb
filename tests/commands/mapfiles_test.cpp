// Open, Save, Save As and Undo through their states: the shared dialog, the
// file name, the flag, the caption, the files on disk and the map's pixels.
#include "tests/support/main_window.h"

#include "tests/commands/files.h"

// Follows a map's name through Open, Save, Save As, New and Undo, checking caption, flag, path,
// disk bytes and pixels after each step. The helpers queue a file name and an answer in the
// scripted dialogs, then call the form's click methods directly. The tests pin down one rule above
// others: Save As gives the map its name, Open does not, and Save writes to that name or turns
// into Save As when there is none. Many tests refill the map between two commands, so that the map
// and the file differ and a wrong write or load becomes visible.
class MapFiles : public MainWindowTest {
protected:
    // The queued answer matters just when the path already exists. It is cleared afterwards so
    // that an unused Yes or No cannot answer a later question.
    void SaveAs(const std::wstring& path, int overwriteAnswer = IDYES) {
        dialogs->files = {path};
        dialogs->answers = {overwriteAnswer};
        main->mnuFileSaveAs_Click();
        dialogs->answers.clear();
    }
    // Queues no answer, since Open of a readable picture asks nothing. It leaves the chosen name
    // in the dialog that Save As also uses.
    void Open(const std::wstring& path) {
        dialogs->files = {path};
        main->mnuFileOpen_Click();
    }
    // Checks the caption and the flag but not MapFileName; the tests that need the path to be
    // empty check that themselves.
    void ExpectNoName() {
        EXPECT_EQ(main->Caption(), L"Grimplan");
        EXPECT_EQ(main->HasFileName, 0);
    }
};

TEST_F(MapFiles, OpenShowsItsDialogAndLoadsThePicture) {
    const std::wstring c = folder->file(L"c.bmp");
    WriteMap(c, 60, 40, 0x00FF00);
    // Planted so that the request shows whether Open passes on the name already in the dialog or
    // clears it.
    main->dlgCommonDialog.FileName = L"left over.bmp";
    Open(c);
    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    const forms::FileDialogRequest& r = dialogs->fileRequests[0];
    EXPECT_EQ(r.kind, forms::FileDialogKind::Open);
    EXPECT_EQ(r.title, L"Open");
    EXPECT_EQ(r.filter, L"Map files (*.bmp)|*.bmp");
    EXPECT_EQ(r.fileName, L"left over.bmp");   // the name left from the last use
    EXPECT_FALSE(main->dlgCommonDialog.CancelError);
    ExpectImageHolds(main->Canvas.image(), 60, 40, 0x00FF00);
    // The picture covers columns 0 to 59, so x = 60 is the first pixel to its right and must be
    // background, not what the map held before.
    EXPECT_EQ(MapPixel(60, 10), forms::ToPixel(main->Canvas.BackColor()));  // beyond the picture: background
    ExpectNoName();
    EXPECT_TRUE(main->MapFileName.empty());
    EXPECT_FALSE(UndoAvailable());
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(MapFiles, CancelledDialogsChangeNothingEvenWithANameLeftInThem) {
    const std::wstring a = folder->file(L"a.bmp");
    SaveAs(a);
    const std::string saved = ReadBytes(a);
    // Changes the map after the save. A cancelled Open that still loaded a.bmp would change the
    // pixel, and a cancelled Save As that still wrote would change the file.
    FillMap(RGB(1, 2, 3));
    for (int command = 0; command < 2; ++command) {
        SCOPED_TRACE(command == 0 ? "Open" : "Save As");
        // Checked in each round, because both commands use this dialog: the danger is a command
        // that takes the leftover name for a choice.
        ASSERT_EQ(main->dlgCommonDialog.FileName, a);   // left in the shared dialog
        // An empty name is how the scripted dialog reports Cancel.
        dialogs->files = {L""};
        if (command == 0) main->mnuFileOpen_Click();
        else main->mnuFileSaveAs_Click();
        EXPECT_EQ(MapPixel(5, 5), 0x010203u);
        EXPECT_EQ(main->Caption(), L"Grimplan - a.bmp");
        EXPECT_EQ(main->MapFileName, a);
        EXPECT_EQ(main->HasFileName, -1);
        EXPECT_EQ(ReadBytes(a), saved);
        EXPECT_TRUE(dialogs->messages.empty());
    }
}

TEST_F(MapFiles, SaveAsWritesTheMapAndNamesIt) {
    const std::wstring a = folder->file(L"a.bmp");
    FillMap(RGB(0x12, 0x34, 0x56));
    SaveAs(a);
    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    const forms::FileDialogRequest& r = dialogs->fileRequests[0];
    EXPECT_EQ(r.kind, forms::FileDialogKind::Save);
    EXPECT_EQ(r.title, L"Save As");
    EXPECT_EQ(r.filter, L"Map files (*.bmp)|*.bmp");
    EXPECT_EQ(r.fileName, L"");                        // the first Save As opens with no name
    // With this flag Windows would ask about overwriting too, and the user would get two
    // questions.
    EXPECT_EQ(r.flags & OFN_OVERWRITEPROMPT, 0u);      // the question is our own
    EXPECT_TRUE(dialogs->messages.empty());            // no question, no "Map saved as"
    EXPECT_EQ(main->MapFileName, a);
    EXPECT_EQ(main->HasFileName, -1);
    EXPECT_EQ(main->Caption(), L"Grimplan - a.bmp");
    const forms::Picture saved = ReadPicture(a);
    ASSERT_FALSE(saved.empty());
    // CountDifferences gives -1 for unequal sizes, so 0 proves that the size matches as well as
    // the pixels.
    EXPECT_EQ(CountDifferences(*saved.bitmap(), main->Canvas.image()), 0);   // the whole image
    EXPECT_EQ(ReadPicture(a).bitmap()->row(3)[3], 0x123456u);
}

TEST_F(MapFiles, TwoSaveAsInARowLeaveOnlyTheSecondName) {
    SaveAs(folder->file(L"a.bmp"));
    SaveAs(folder->file(L"b.bmp"));
    EXPECT_EQ(main->Caption(), L"Grimplan - b.bmp");
    EXPECT_EQ(main->MapFileName, folder->file(L"b.bmp"));
    // The name comes from the first Save As. It is a full path, not just the file name shown in
    // the caption.
    EXPECT_EQ(dialogs->fileRequests[1].fileName, folder->file(L"a.bmp"));   // pre-filled with the last name
}

TEST_F(MapFiles, SaveAsAddsNoExtensionAndTakesAPathWithoutFolders) {
    SaveAs(folder->file(L"dungeon"));
    EXPECT_TRUE(FileExists(folder->file(L"dungeon")));
    EXPECT_FALSE(FileExists(folder->file(L"dungeon.bmp")));
    EXPECT_EQ(main->Caption(), L"Grimplan - dungeon");
    // A bare name goes to the current directory, which is the scratch folder, as the next check
    // shows. The caption must cope with a path that has no backslash to cut at.
    SaveAs(L"plain.bmp");                              // no backslash: all of it
    EXPECT_TRUE(FileExists(folder->file(L"plain.bmp")));
    EXPECT_EQ(main->Caption(), L"Grimplan - plain.bmp");
}

TEST_F(MapFiles, SaveAsOntoAnExistingFileAsksAndNoWritesNothing) {
    const std::wstring a = folder->file(L"a.bmp"), other = folder->file(L"other.bmp");
    SaveAs(a);
    WriteMap(other, 10, 10, 0xFF0000);
    const std::string before = ReadBytes(other);
    // Nothing was asked for a.bmp, which was new; clearing makes the count below belong to the
    // second Save As alone.
    dialogs->messages.clear();
    SaveAs(other, IDNO);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, L"File already exists. Are you sure?");
    EXPECT_EQ(dialogs->messages[0].title, L"Warning");
    // The whole style is compared, so another icon or set of buttons fails here.
    EXPECT_EQ(dialogs->messages[0].style, UINT(MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON1));
    EXPECT_EQ(ReadBytes(other), before);
    // Answering No must leave the earlier name in force, not the refused one; the Save further
    // down relies on it.
    EXPECT_EQ(main->MapFileName, a);
    EXPECT_EQ(main->Caption(), L"Grimplan - a.bmp");
    // A following Save writes to the earlier name.
    FillMap(RGB(0, 0, 0x77));
    dialogs->messages.clear();
    main->mnuFileSave_Click();
    // 0x000077 is the fill made after the refusal, so this Save reached a.bmp while the refused
    // file stayed as it was.
    EXPECT_EQ(ReadPicture(a).bitmap()->row(1)[1], 0x000077u);
    EXPECT_EQ(ReadBytes(other), before);
    // Answered Yes, it is overwritten.
    SaveAs(other, IDYES);
    EXPECT_EQ(ReadPicture(other).bitmap()->row(1)[1], 0x000077u);
    EXPECT_EQ(main->Caption(), L"Grimplan - other.bmp");
}

TEST_F(MapFiles, SaveAsAsksBeforeReplacingAHiddenFileToo) {
    const std::wstring hidden = folder->file(L"hidden.bmp");
    WriteMap(hidden, 10, 10, 0xFF0000);
    // Set after the file is written. A test for existence that passes over hidden files would
    // replace this one without asking.
    SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN);
    const std::string before = ReadBytes(hidden);
    SaveAs(hidden, IDNO);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, L"File already exists. Are you sure?");
    EXPECT_EQ(ReadBytes(hidden), before);
    ExpectNoName();
}

TEST_F(MapFiles, SaveAsOntoExistingAnsweredNoWithoutANameRunsSaveAsAgainOnSave) {
    const std::wstring other = folder->file(L"other.bmp");
    WriteMap(other, 10, 10, 0xFF0000);
    SaveAs(other, IDNO);
    ExpectNoName();
    EXPECT_TRUE(main->MapFileName.empty());
    // The refused Save As gave the map no name, so Save has nowhere to write and must show the
    // dialog again.
    main->mnuFileSave_Click();
    EXPECT_EQ(dialogs->fileRequests.size(), 2u);
    EXPECT_EQ(dialogs->fileRequests[1].title, L"Save As");
}

TEST_F(MapFiles, SaveWritesToTheKnownFileAndSaysSo) {
    const std::wstring a = folder->file(L"a.bmp");
    SaveAs(a);
    FillMap(RGB(0x99, 0x88, 0x77));
    // Emptied so that the check after Save proves that no dialog was shown.
    dialogs->fileRequests.clear();
    main->mnuFileSave_Click();
    EXPECT_TRUE(dialogs->fileRequests.empty());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, L"Map saved as " + a);
    EXPECT_EQ(dialogs->messages[0].title, L"Grimplan");
    EXPECT_EQ(dialogs->messages[0].style, UINT(MB_OK));
    EXPECT_EQ(ReadPicture(a).bitmap()->row(2)[2], 0x998877u);
}

TEST_F(MapFiles, AfterNewSaveAsOffersTheEarlierNameAndAsksToOverwriteIt) {
    const std::wstring a = folder->file(L"a.bmp");
    SaveAs(a);
    // Answers New's question about gridlines, so the new map is plain white; the last check of
    // this test depends on that.
    dialogs->answers = {IDNO};
    main->mnuFileNew_Click();
    ExpectNoName();
    dialogs->messages.clear();
    dialogs->files = {a};
    dialogs->answers = {IDYES};
    main->mnuFileSave_Click();                 // no name since New: Save As
    ASSERT_EQ(dialogs->fileRequests.size(), 2u);
    // New takes away the map's name, but the dialog still offers the old path. Since that file
    // exists, the overwrite question must come although the map was saved there before.
    EXPECT_EQ(dialogs->fileRequests[1].fileName, a);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, L"File already exists. Are you sure?");
    EXPECT_EQ(main->Caption(), L"Grimplan - a.bmp");
    EXPECT_EQ(ReadPicture(a).bitmap()->row(2)[2], 0xFFFFFFu);   // the new white map
}

TEST_F(MapFiles, SaveAfterOpenWritesToTheLastSaveAsPath) {
    const std::wstring a = folder->file(L"a.bmp"), c = folder->file(L"c.bmp");
    SaveAs(a);
    WriteMap(c, 30, 30, 0x0000FF);
    const std::string cBytes = ReadBytes(c);
    Open(c);
    // Open changes the picture and leaves the name alone, so the caption still shows the file that
    // the next Save will write.
    EXPECT_EQ(main->Caption(), L"Grimplan - a.bmp");
    dialogs->messages.clear();
    main->mnuFileSave_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, L"Map saved as " + a);
    // (10, 10) lies inside the 30 x 30 picture, so a.bmp now holds what came from c.bmp, while
    // c.bmp itself is untouched.
    EXPECT_EQ(ReadPicture(a).bitmap()->row(10)[10], 0x0000FFu);
    EXPECT_EQ(ReadBytes(c), cBytes);
}

TEST_F(MapFiles, OpenWithoutANameThenSaveRunsSaveAs) {
    const std::wstring c = folder->file(L"c.bmp");
    WriteMap(c, 30, 30, 0x0000FF);
    Open(c);
    dialogs->files = {L""};
    main->mnuFileSave_Click();
    ASSERT_EQ(dialogs->fileRequests.size(), 2u);
    EXPECT_EQ(dialogs->fileRequests[1].title, L"Save As");
    // Compare the request after an earlier Save As, which is pre-filled. Here the dialog last held
    // c.bmp from Open, and offering it would invite the user to overwrite the source.
    EXPECT_EQ(dialogs->fileRequests[1].fileName, L"");   // the name left by Open does not count
}

TEST_F(MapFiles, AMapLargerThanTheSurfaceIsOpenedAndSavedWhole) {
    const std::wstring big = folder->file(L"big.bmp"), copy = folder->file(L"copy.bmp");
    // The pattern makes a shifted row or column visible where one colour would not: pixel (3, 2)
    // is 21, 10, 5, or 0x150A05.
    WriteMap(big, 1400, 1100, 0);   // a pattern, see WriteMap
    Open(big);
    const forms::Picture opened = ReadPicture(big);
    SaveAs(copy);
    const forms::Picture saved = ReadPicture(copy);
    ASSERT_EQ(saved.Width(), 1400);
    ASSERT_EQ(saved.Height(), 1100);
    // The copy is compared with the source as read from disk, not with the canvas, so a part lost
    // while opening is found as well as one lost while saving.
    EXPECT_EQ(CountDifferences(*saved.bitmap(), *opened.bitmap()), 0);
}

TEST_F(MapFiles, UndoBringsBackTheSnapshotWithThePointersAsTheyWere) {
    FillMap(RGB(0, 0, 0xAB));
    Press(1, 45, 27);                         // snapshot of the blue map, then the stamp
    ASSERT_NE(MapPixel(45, 27), 0x0000ABu);
    // A pointer other than the default, so that an Undo which resets it to Default instead of
    // restoring it is caught.
    main->SetPointer(forms::MousePointer::Arrow);
    main->mnuEditUndo_Click();
    EXPECT_EQ(MapPixel(45, 27), 0x0000ABu);
    EXPECT_FALSE(UndoAvailable());
    EXPECT_EQ(main->Pointer(), forms::MousePointer::Arrow);
    EXPECT_EQ(main->Canvas.Pointer(), forms::MousePointer::Cross);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_TRUE(FileExists(L"gptmp.~mp"));    // Undo writes and deletes no snapshot
    // Twice in a row: the second is unavailable.
    FillMap(RGB(0x55, 0, 0));
    // Goes through the window message as the menu does, because there an unavailable item is
    // turned away. The fill before it differs from the snapshot, so an Undo that ran would show.
    SendMessageW(main->hWnd(), WM_COMMAND, main->menu.Item(MainMenu::mnuEditUndo).id, 0);
    EXPECT_EQ(MapPixel(45, 27), 0x550000u);
}

TEST_F(MapFiles, UndoAfterOpenBringsBackTheMapBeforeTheLastPress) {
    const std::wstring c = folder->file(L"c.bmp");
    WriteMap(c, 30, 30, 0x0000FF);
    FillMap(RGB(0x21, 0x43, 0x65));
    Press(1, 45, 27);
    Open(c);
    // Open takes no snapshot of its own and does not end Undo, so the one from the last press
    // stays in force.
    ASSERT_TRUE(UndoAvailable());
    main->mnuEditUndo_Click();
    EXPECT_EQ(MapPixel(5, 5), 0x214365u);
    // The pressed pixel returns to the fill as well, because the snapshot was taken before the
    // stamp was drawn.
    EXPECT_EQ(MapPixel(45, 27), 0x214365u);
}

TEST_F(MapFiles, UndoAfterAPressThatDrewNothingLoadsTheStartSnapshot) {
    FillMap(RGB(0x21, 0x43, 0x65));
    Press(1, 59, 27);                          // on a grid line beyond the guard: nothing drawn
    ASSERT_TRUE(UndoAvailable());
    main->mnuEditUndo_Click();
    // The press made Undo available without writing a snapshot, so the file is still the one from
    // start-up. Undo goes back to the empty map in the window colour, and the fill is lost.
    EXPECT_EQ(MapPixel(100, 100), forms::ToPixel(GetSysColor(COLOR_WINDOW)));
}
