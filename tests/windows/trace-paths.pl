#!/usr/bin/perl -n
# The paths an strace log of %file calls names (strace -f -y), absolute, one a line: a relative
# one is taken from the folder of its descriptor or of AT_FDCWD, as strace -y prints them, and one
# through a drive of Wine's from where the drive leads. Only the first string of a call is a path
# looked up, but for rename and link. Read by tests/windows/wine-check's trace section.
# Usage: tests/windows/trace-paths.pl LOG [DRIVE=TARGET...]
sub unescape {
    my $e = shift;
    return chr(hex(substr($e, 1))) if $e =~ /^x/;
    return chr(oct($e)) if $e =~ /^[0-7]/;
    return { n => "\n", t => "\t" }->{$e} // $e;
}
BEGIN { while (@ARGV > 1) { my ($d, $t) = split /=/, pop @ARGV, 2; $drive{$d} = $t } }
next unless /^\d+\s+(\w+)\((?:(?:AT_FDCWD|\d+)<([^>]*)>, )?(.*)$/;
my ($call, $dir, $args) = ($1, $2, $3);
my @paths = $args =~ /"((?:[^"\\]|\\.)*)"/g;
splice @paths, 1 unless $call =~ /^(rename|link)/;
for my $p (@paths) {
    $p =~ s/\\(x[0-9a-f]{2}|[0-7]{1,3}|.)/unescape($1)/ge;
    $p = (defined $dir ? $dir : ".") . "/$p" unless $p =~ m{^/};
    1 while $p =~ s{/\.(/|$)}{/} or $p =~ s{/(?!\.\./)[^/]+/\.\.(/|$)}{/} or $p =~ s{//}{/};
    $p =~ s{(.)/$}{$1};
    for my $d (keys %drive) {
        next unless $p eq $d or index($p, "$d/") == 0;
        $p = $drive{$d} . substr($p, length $d);
        $p =~ s{^//+}{/};
    }
    print "$p\n" if $p =~ m{^/};
}
