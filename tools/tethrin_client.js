// A late-bound automation client of the Tethrin control that does not share
// our COM code: run through the platform's own script host,
//   cscript //nologo tethrin_client.js
// it creates "TethrinControl.Tethrin" by ProgID and reads and writes its
// properties by name. It prints one line per check and exits with the number
// of failed checks.
var failures = 0;

function check(what, actual, expected) {
    var ok = actual === expected;
    if (!ok)
        failures++;
    WScript.Echo((ok ? "ok   " : "FAIL ") + what + ": " + actual + (ok ? "" : " (expected " + expected + ")"));
}

var control;
try {
    control = new ActiveXObject("TethrinControl.Tethrin");
} catch (e) {
    WScript.Echo("FAIL creating TethrinControl.Tethrin: " + e.message + " (0x" + (e.number >>> 0).toString(16) + ")");
    WScript.Quit(100);
}

check("MinWidth at start", control.MinWidth, 0);
control.MinWidth = 490.5;
control.MinHeight = 490;
control.MaxWidth = "1600";
control.MaxHeight = 1199.75;
check("MinWidth", control.MinWidth, 490.5);
check("MinHeight", control.MinHeight, 490);
check("MaxWidth from text", control.MaxWidth, 1600);
check("MaxHeight", control.MaxHeight, 1199.75);

control.Enabled = true;
check("Enabled", control.Enabled, true);
control.Formhwnd = 0;
check("Formhwnd", control.Formhwnd, 0);
control.Enabled = false;
check("Enabled off", control.Enabled, false);

var unknown = "no error";
try {
    control.Width = 3;
} catch (e) {
    unknown = "error";
}
check("an unknown property", unknown, "error");

WScript.Quit(failures);
