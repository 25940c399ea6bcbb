#!/usr/bin/perl
# Finishes a type library compiled by widl 7 where widl cannot say what the
# library must hold:
#  - the arguments of every function lose their names (widl names each
#    unnamed argument "a");
#  - one dispinterface gets a version and the "nonextensible" flag (widl
#    refuses both attributes on a dispinterface). Its GUID is read from the
#    DEFINE_GUID line that widl wrote for it into the generated header.
#
#   perl typelib_fixup.pl IN.tlb OUT.tlb HEADER GUID-NAME MAJOR.MINOR
#
# The file is the binary "MSFT" format: a header, one offset per type
# description, a directory of 15 segments (the first holds the type
# descriptions, the sixth the GUIDs), then the segments. Each type
# description points at its function records, and each record ends with one
# 12-byte entry per argument: type, name offset (-1 for none), flags.
use strict;
use warnings;

my ($in, $out, $header, $guid_text, $version) = @ARGV;
die "usage: $0 IN.tlb OUT.tlb HEADER GUID-NAME MAJOR.MINOR\n" unless defined $version;
my ($major, $minor) = $version =~ /^(\d+)\.(\d+)$/ or die "bad version '$version'\n";
open my $hh, '<', $header or die "$header: $!\n";
my ($fields) = join('', <$hh>) =~ /DEFINE_GUID\(\Q$guid_text\E,\s*([^)]*)\)/ or die "$header: no GUID $guid_text\n";
close $hh;
my @g = map { hex } split /\s*,\s*/, $fields;
die "$header: bad GUID $guid_text\n" unless @g == 11;
my $wanted = pack('V v v C8', @g);

open my $fh, '<:raw', $in or die "$in: $!\n";
my $tlb = do { local $/; <$fh> };
close $fh;

sub int32 { unpack 'l<', substr($tlb, $_[0], 4) }
sub int16 { unpack 's<', substr($tlb, $_[0], 2) }
sub put32 { substr($tlb, $_[0], 4) = pack 'l<', $_[1] }

die "$in: not an MSFT type library\n" unless int32(0) == 0x5446534D;
my $count = int32(0x20);
my $offsets_at = 0x54 + ((int32(0x14) & 0x100) ? 4 : 0);
my $segments_at = $offsets_at + 4 * $count;
my $typeinfo_seg = int32($segments_at);
my $guid_seg = int32($segments_at + 5 * 16);

use constant {
    MEMOFFSET => 0x04, ELEMENTS => 0x18, POSGUID => 0x2c, FLAGS => 0x30, VERSION => 0x38,
    NONEXTENSIBLE => 0x80, ARGS => 0x14, ARG_SIZE => 12, ARG_NAME => 4,
};

my $found = 0;
for my $i (0 .. $count - 1) {
    my $base = $typeinfo_seg + int32($offsets_at + 4 * $i);

    my $records = int32($base + MEMOFFSET);
    my $functions = int32($base + ELEMENTS) & 0xffff;
    if ($records >= 0 && $functions > 0) {
        my $record = $records + 4;
        for (1 .. $functions) {
            my $size = int32($record) & 0xffff;
            my $args = int16($record + ARGS);
            my $first = $record + $size - $args * ARG_SIZE;
            put32($first + $_ * ARG_SIZE + ARG_NAME, -1) for 0 .. $args - 1;
            $record += $size;
        }
    }

    my $posguid = int32($base + POSGUID);
    next if $posguid < 0 || substr($tlb, $guid_seg + $posguid, 16) ne $wanted;
    put32($base + FLAGS, int32($base + FLAGS) | NONEXTENSIBLE);
    substr($tlb, $base + VERSION, 4) = pack 'v v', $major, $minor;
    $found = 1;
}
die "$in: no type description with GUID $guid_text\n" unless $found;

open $fh, '>:raw', $out or die "$out: $!\n";
print $fh $tlb;
close $fh or die "$out: $!\n";
