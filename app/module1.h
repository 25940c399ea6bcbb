#pragma once
class frmMain;

// The main window that the start procedure creates; there is exactly one.
extern frmMain* MainForm;
void Main();
