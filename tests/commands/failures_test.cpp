// The map commands when a file fails them: Open of what is not a readable
// picture, Save and Save As to what cannot be written, Undo without its
// snapshot. The user is told; nothing of the state changes.
#include "tests/support/main_window.h"

#include "tests/commands/files.h"

#include <set>

namespace {


// Runs Open, Save, Save As, Undo and closing against files that fail them, with scripted dialogs
// standing in for the user. Failures first builds a known state: a named map on disk, a snapshot
// beside it, Undo available, and a map colour that neither file holds. Its tests then spoil one
// file, run one command and compare messages, pixels, names and file bytes with what was recorded.
// BlockedSnapshot does its own start-up, because its obstacle has to be in place before the form
// loads. The snapshot goes by a relative name, so these tests need the scratch folder as current
// directory.
void Put32(std::string& s, size_t at, uint32_t v) {
    // Lowest byte first, as bitmap files store their numbers: 4096 (0x1000) becomes 00 10 00 00.
    for (int i = 0; i < 4; ++i) s[at + i] = char(v >> (8 * i));
}

// A bitmap file header that claims the given size and compression.
std::string BmpHeader(int32_t width, int32_t height, uint16_t bits, uint32_t compression, size_t total) {
    // The total is the real length of the file as well as the length it claims. Fields not set
    // below stay zero. It must be at least 34, since the last write ends at byte 33.
    std::string s(total, '\0');
    s[0] = 'B';
    s[1] = 'M';
    Put32(s, 2, uint32_t(total));
    // Where the pixels start: 14 + 40 header bytes, then a palette of 4 bytes for each of 2^bits
    // colours at 8 bits or fewer. So 8 bits gives 54 + 1024 = 1078, and 24 bits gives 54.
    Put32(s, 10, 54 + (bits <= 8 ? 4u << bits : 0u));
    Put32(s, 14, 40);
    // A negative width keeps its bit pattern through the cast: -40 is stored as 0xFFFFFFD8.
    Put32(s, 18, uint32_t(width));
    Put32(s, 22, uint32_t(height));
    s[26] = 1;
    s[28] = char(bits);
    Put32(s, 30, compression);
    return s;
}

// A JPEG whose frame claims 65000 x 65000 pixels and holds no scan.
std::string HugeJpeg() {
    const unsigned char bytes[] = {0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0xFD, 0xE8, 0xFD, 0xE8, 1, 1, 0x11, 0,
                                   0xFF, 0xD9};
    // The length is given because the bytes contain zeros; built from the pointer alone, the
    // string would end after four bytes.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof(bytes));
}

} // namespace

// Each test starts with the map named a.bmp, filled with 0x314159, and with Undo available.
// ExpectUnchanged checks exactly this state, so a change to SetUp must be matched there.
class Failures : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        a = folder->file(L"a.bmp");
        dialogs->files = {a};
        main->mnuFileSaveAs_Click();           // a name, a caption and a file to keep
        // -1 is the flag's true value. A fatal failure in SetUp also keeps the test body from
        // running on a half-built state.
        ASSERT_EQ(main->HasFileName, -1);
        Press(1, 45, 27);                      // a snapshot, and Undo available
        // Filled after the save and the press, so neither a.bmp nor the snapshot holds this
        // colour. A command that wrongly wrote the file or reloaded the snapshot would therefore
        // show.
        FillMap(RGB(0x31, 0x41, 0x59));
        aBytes = ReadBytes(a);
        snapshot = ReadBytes(L"gptmp.~mp");
        // The Save As above left a dialog request behind; the tests count from empty lists.
        dialogs->messages.clear();
        dialogs->fileRequests.clear();
    }
    // Nothing of the map commands' state has changed.
    void ExpectUnchanged() {
        // Pixels read as 0xRRGGBB, the reverse of a COLORREF: RGB(0x31, 0x41, 0x59) is 0x594131 as
        // a COLORREF and 0x314159 here. The second pixel is where SetUp pressed.
        EXPECT_EQ(MapPixel(5, 5), 0x314159u);
        EXPECT_EQ(MapPixel(45, 27), 0x314159u);
        EXPECT_EQ(main->MapFileName, a);
        EXPECT_EQ(main->HasFileName, -1);
        EXPECT_EQ(main->Caption(), L"Grimplan - a.bmp");
        EXPECT_TRUE(UndoAvailable());
        EXPECT_EQ(ReadBytes(a), aBytes);
        EXPECT_EQ(ReadBytes(L"gptmp.~mp"), snapshot);
        // A command that changes a pointer while it works has to put it back on its failure path
        // too.
        EXPECT_EQ(main->Pointer(), forms::MousePointer::Default);
        EXPECT_EQ(main->Canvas.Pointer(), forms::MousePointer::Cross);
    }
    // One message that names the file, with an icon that says something went wrong.
    void ExpectToldAbout(const std::wstring& path) {
        // Guards the index below. A failed ASSERT leaves just this helper, so the caller still
        // goes on to its other checks.
        ASSERT_EQ(dialogs->messages.size(), 1u);
        const AskedMessage& m = dialogs->messages[0];
        EXPECT_NE(m.text.find(path), std::wstring::npos) << Narrow(m.text);
        // The message of a successful save is plain MB_OK with no icon bits, so a nonzero icon
        // tells the two apart.
        EXPECT_NE(m.style & MB_ICONMASK, 0u);
        EXPECT_EQ(m.style & MB_TYPEMASK, UINT(MB_OK));
        // The success message names the file as well, so finding the path does not by itself prove
        // that a failure was reported.
        EXPECT_EQ(m.text.find(L"Map saved as"), std::wstring::npos);
    }
    // The files in the scratch folder.
    std::set<std::wstring> Files() {
        // The search also yields "." and "..". They do no harm, because the sets are compared with
        // each other and never counted.
        std::set<std::wstring> names;
        WIN32_FIND_DATAW d;
        HANDLE h = FindFirstFileW((folder->path() + L"\\*").c_str(), &d);
        if (h == INVALID_HANDLE_VALUE) return names;
        do names.insert(d.cFileName);
        while (FindNextFileW(h, &d));
        FindClose(h);
        return names;
    }
    std::wstring a;
    // What a.bmp and the snapshot held after SetUp. The Undo test replaces the snapshot's copy for
    // each of its cases.
    std::string aBytes, snapshot;
};

TEST_F(Failures, OpenOfWhatIsNotAReadablePictureKeepsEverything) {
    // The cut-off cases are made from a bitmap the program itself wrote, so the missing bytes are
    // the sole thing wrong with them.
    std::string good = ReadBytes(a);
    struct Case { const char* what; const wchar_t* name; std::string bytes; bool folder = false; };
    // Some cases are damaged, others claim too much: 100000 x 100000 pixels of 3 bytes are
    // 30,000,000,000 bytes, beyond 32 bits, in a file of 4096. The negative width comes with its
    // full 40 * 40 * 3 = 4800 bytes of pixels, so its sign alone is wrong.
    const Case cases[] = {
        {"a text file", L"notes.bmp", "This is not a picture, it is a note.\r\n"},
        {"an empty file", L"empty.bmp", ""},
        {"a bitmap cut off in its pixels", L"cut.bmp", good.substr(0, good.size() / 2)},
        {"a bitmap cut off in its header", L"header.bmp", good.substr(0, 30)},
        {"a JPEG of noise", L"noise.jpg", "\xFF\xD8\xFF\xE0" + std::string(300, '\x5A') + "\xFF\xD9"},
        {"a bitmap header with wild fields", L"wild.bmp", BmpHeader(7, 7, 13, 77, 200)},
        {"a bitmap claiming 100000 x 100000", L"huge.bmp", BmpHeader(100000, 100000, 24, BI_RGB, 4096)},
        {"an RLE bitmap claiming 60000 x 60000", L"hugerle.bmp", BmpHeader(60000, 60000, 8, BI_RLE8, 4096)},
        {"a bitmap of negative width", L"negative.bmp", BmpHeader(-40, 40, 24, BI_RGB, 54 + 40 * 40 * 3)},
        {"a JPEG of 65000 x 65000", L"huge.jpg", HugeJpeg()},
        {"a file that is not there", L"missing.bmp", ""},
        {"a folder", L"folder.bmp", "", true},
    };
    // The cases share one form with no reset between them, so a trace left by one failure also
    // shows up in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring path = folder->file(c.name);
        // The missing file is picked out by name, not by its empty bytes, because the empty file
        // has none either and must exist.
        if (c.folder) CreateDirectoryW(path.c_str(), nullptr);
        else if (std::wstring(c.name) != L"missing.bmp") WriteBytes(path, c.bytes);
        dialogs->messages.clear();
        dialogs->files = {path};
        main->mnuFileOpen_Click();
        ExpectToldAbout(path);
        ExpectUnchanged();
    }
}

TEST_F(Failures, SaveAsToWhatCannotBeWrittenKeepsTheNameAndTheFiles) {
    const std::wstring locked = folder->file(L"locked.bmp"), folderName = folder->file(L"maps.bmp");
    WriteMap(locked, 8, 8, 0x0000FF);
    const std::string lockedBytes = ReadBytes(locked);
    SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_READONLY);
    CreateDirectoryW(folderName.c_str(), nullptr);
    // Taken once the locked file and the folder are in place, so any later difference comes from a
    // Save As.
    const std::set<std::wstring> before = Files();
    // asks says whether the overwrite question comes before the failure. A folder of that name
    // does not raise it; an existing file does.
    struct Case { const char* what; std::wstring path; bool asks; };
    const Case cases[] = {
        {"a read-only file", locked, true},
        {"a name that is a folder", folderName, false},
        {"a folder that does not exist", folder->file(L"no such folder\\x.bmp"), false},
        {"a name the file system refuses", folder->file(L"bad|name.bmp"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->messages.clear();
        dialogs->files = {c.path};
        // Set afresh for each case, so a Yes that no question used up does not pile up for the
        // next one.
        dialogs->answers = {IDYES};             // yes to the overwrite question, if asked
        main->mnuFileSaveAs_Click();
        ASSERT_EQ(dialogs->messages.size(), c.asks ? 2u : 1u);
        if (c.asks) {
            EXPECT_EQ(dialogs->messages[0].text, L"File already exists. Are you sure?");
            // With the question removed, the failure is the one message left, which is what
            // ExpectToldAbout requires.
            dialogs->messages.erase(dialogs->messages.begin());
        }
        ExpectToldAbout(c.path);
        ExpectUnchanged();
        EXPECT_EQ(ReadBytes(locked), lockedBytes);
        EXPECT_EQ(Files(), before);             // no temporary file left behind
    }
    // Windows refuses to delete a read-only file, so the attribute comes off before the test ends.
    SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(Failures, SaveToAFileThatBecameReadOnlyKeepsItByteForByte) {
    SetFileAttributesW(a.c_str(), FILE_ATTRIBUTE_READONLY);
    main->mnuFileSave_Click();
    // Taken off straight after the Save, before the checks, so the file is writable again whatever
    // they find.
    SetFileAttributesW(a.c_str(), FILE_ATTRIBUTE_NORMAL);
    ExpectToldAbout(a);
    ExpectUnchanged();
    // Writable again, the same Save works and says so.
    dialogs->messages.clear();
    main->mnuFileSave_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, L"Map saved as " + a);
    // Until this Save the file held the map from before the fill, so the colour proves that the
    // file was really rewritten.
    EXPECT_EQ(ReadPicture(a).bitmap()->row(5)[5], 0x314159u);
}

TEST_F(Failures, UndoWithoutAReadableSnapshotKeepsTheMapAndUndo) {
    struct Case { const char* what; bool remove; std::string bytes; };
    // Cuts the end of the pixels and leaves the header whole, so the file still looks like a
    // bitmap at its start. The snapshot must be longer than 1000 bytes for this.
    const std::string cut = snapshot.substr(0, snapshot.size() - 1000);
    const Case cases[] = {
        {"the snapshot deleted", true, ""},
        {"the snapshot cut off", false, cut},
        {"the snapshot overwritten with text", false, "not a bitmap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.remove) DeleteFileW(L"gptmp.~mp");
        else WriteBytes(folder->file(L"gptmp.~mp"), c.bytes);
        // The spoiled file becomes the one ExpectUnchanged compares with: a failed Undo must
        // neither repair nor remove it.
        snapshot = ReadBytes(L"gptmp.~mp");
        dialogs->messages.clear();
        main->mnuEditUndo_Click();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_NE(dialogs->messages[0].text.find(L"undone"), std::wstring::npos);
        EXPECT_NE(dialogs->messages[0].style & MB_ICONMASK, 0u);
        // This includes Undo still being available, so a failed try does not use it up.
        ExpectUnchanged();
    }
    // With a snapshot again, Undo works.
    Press(1, 45, 27);
    // The press has replaced the broken snapshot with the map as it was before the stamp, so Undo
    // brings back 0x314159 and is then used up.
    main->mnuEditUndo_Click();
    EXPECT_EQ(MapPixel(45, 27), 0x314159u);
    EXPECT_FALSE(UndoAvailable());
}

TEST_F(Failures, ClosingWithYesWhenTheMapFileCannotBeWrittenStillCloses) {
    SetFileAttributesW(a.c_str(), FILE_ATTRIBUTE_READONLY);
    dialogs->answers = {IDYES};
    main->Unload();
    SetFileAttributesW(a.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_FALSE(main->Loaded());
    // The question comes first, then the failure of the save it led to. ExpectUnchanged is not
    // used here, since the form has closed.
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[0].text, L"Do you want to save your map?");
    dialogs->messages.erase(dialogs->messages.begin());
    ExpectToldAbout(a);
    EXPECT_EQ(ReadBytes(a), aBytes);
    // The snapshot is removed on closing even when the save before it failed.
    EXPECT_FALSE(FileExists(L"gptmp.~mp"));
}

// Start-up in a folder where the snapshot cannot be written: a folder of
// that name is in the way.
class BlockedSnapshot : public MainWindowTest {
protected:
    // Does not call the base SetUp: the folder must be in the way before Load tries to write the
    // snapshot. The scratch folder comes first because the relative name is resolved against it,
    // and the dialogs come before the form because Load already shows a message.
    void SetUp() override {
        folder = std::make_unique<ScratchFolder>();
        CreateDirectoryW(L"gptmp.~mp", nullptr);
        dialogs = std::make_unique<ScriptedDialogs>();
        main = new frmMain;
        ASSERT_TRUE(main->Load());
    }
    const std::wstring& Status() { return main->sbStatusBar.SimpleText(); }
};

TEST_F(BlockedSnapshot, StartUpSaysDrawingIsBlockedAndEachStoppedPressSaysWhy) {
    ASSERT_EQ(dialogs->messages.size(), 1u);
    const AskedMessage& told = dialogs->messages[0];
    EXPECT_NE(told.text.find(L"Drawing is blocked until the undo snapshot can be written"), std::wstring::npos)
        << Narrow(told.text);
    EXPECT_NE(told.text.find(L"gptmp.~mp"), std::wstring::npos);
    EXPECT_EQ(told.text.find(L"Undo will not work"), std::wstring::npos);
    EXPECT_EQ(told.style & MB_ICONMASK, UINT(MB_ICONWARNING));
    // A copy, taken before any press is stopped; the line must return to exactly this text once
    // drawing works.
    const std::wstring start = Status();

    FillMap(RGB(1, 2, 3));
    Press(1, 45, 27);   // a stamp
    Press(2, 85, 27);   // an erase
    // Both presses leave the fill alone: without a snapshot the program stops the press rather
    // than draw something Undo could not take back.
    EXPECT_EQ(MapPixel(45, 27), 0x010203u);
    EXPECT_EQ(MapPixel(85, 27), 0x010203u);
    EXPECT_FALSE(UndoAvailable());
    EXPECT_EQ(dialogs->messages.size(), 1u);   // no message box per press
    EXPECT_NE(Status().find(L"Nothing drawn"), std::wstring::npos) << Narrow(Status());
    EXPECT_NE(Status().find(L"gptmp.~mp"), std::wstring::npos);

    // The first press that can write the snapshot draws and clears the state.
    RemoveDirectoryW(L"gptmp.~mp");
    // With the folder gone, the press itself tries the snapshot again; no restart or other command
    // is needed.
    Press(1, 45, 27);
    EXPECT_NE(MapPixel(45, 27), 0x010203u);
    EXPECT_TRUE(FileExists(L"gptmp.~mp"));
    EXPECT_TRUE(UndoAvailable());
    EXPECT_EQ(Status(), start);
    EXPECT_EQ(dialogs->messages.size(), 1u);

    // Blocked again later: told once more, then on the line at each press.
    DeleteFileW(L"gptmp.~mp");
    CreateDirectoryW(L"gptmp.~mp", nullptr);
    Press(1, 105, 27);
    Press(1, 125, 27);
    EXPECT_EQ(MapPixel(105, 27), 0x010203u);
    // One message from start-up and one for the new blockage; the second of the two presses adds
    // none.
    EXPECT_EQ(dialogs->messages.size(), 2u);
    EXPECT_NE(Status().find(L"Nothing drawn"), std::wstring::npos);
    RemoveDirectoryW(L"gptmp.~mp");
}

TEST_F(BlockedSnapshot, ATextWrittenSinceTheStoppedPressStaysWhenDrawingWorksAgain) {
    Press(1, 45, 27);
    // Overwrites the notice the stopped press put on the status line. The press that draws again
    // must restore the old text just when its own notice is still there, so this newer text has to
    // stay.
    main->SetStatusText(L"Wall Mode selected");
    RemoveDirectoryW(L"gptmp.~mp");
    Press(1, 45, 27);
    EXPECT_EQ(Status(), L"Wall Mode selected");
}
