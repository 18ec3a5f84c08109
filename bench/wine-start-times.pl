#!/usr/bin/perl
# bench/wine-start's timer: starts each program in its folder under Wine, alternately, and prints
# "NAME SECONDS" for each counted start: from just before the fork to the read of the MapNotify
# of a window named Form1 (xev on the root window). Each program's first two starts are not
# counted. After each start the program is killed and its window waited for to go.
# Usage: bench/wine-start-times.pl PAIRS NAME FOLDER<TAB>EXE [NAME FOLDER<TAB>EXE ...]
use strict; use warnings; use Time::HiRes qw(time sleep);
my ($pairs, @programs) = @ARGV;
my $xev = open(my $events, "-|", "stdbuf", "-oL", "xev", "-root", "-event", "substructure")
    or die "wine-start: no xev\n";
sleep 1;    # xev selects its events before the first start
sub start {
    my ($folder, $exe) = @_;
    my $t0 = time;
    my $pid = fork // die;
    if (!$pid) {
        chdir $folder or die;
        open(STDOUT, ">", "/dev/null"); open(STDERR, ">", "/dev/null");
        exec "wine", $exe or die;
    }
    my ($elapsed, $window);
    local $SIG{ALRM} = sub { die "wine-start: no window of $exe within 60 s\n" };
    alarm 60;
    while (my $line = <$events>) {
        next unless $line =~ /^MapNotify event/;
        my $t1 = time;
        my $next = <$events>;
        next unless $next =~ /window (0x[0-9a-f]+), override NO/;
        $window = $1;
        my $name = `xdotool getwindowname $window 2>/dev/null`;
        chomp $name;
        if ($name eq "Form1") { $elapsed = $t1 - $t0; last }
    }
    alarm 0;
    defined $elapsed or die "wine-start: xev ended\n";
    kill "KILL", $pid;
    waitpid $pid, 0;
    # The window gone, before the next start.
    $SIG{ALRM} = sub { die "wine-start: the window of $exe stayed 30 s after its end\n" };
    alarm 30;
    while (my $line = <$events>) { last if $line =~ /^DestroyNotify event/ && <$events> =~ /window \Q$window\E/ }
    alarm 0;
    sleep 0.5;
    return $elapsed;
}
my %program = @programs;
my @names = sort keys %program;
for my $name (@names, @names) { start(@{[split /\t/, $program{$name}]}) }
for my $pair (1 .. $pairs) {
    my @order = $pair % 2 ? @names : reverse @names;
    for my $name (@order) { printf "%s %.4f\n", $name, start(split /\t/, $program{$name}) }
}
kill "TERM", $xev;
