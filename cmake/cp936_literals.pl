#!/usr/bin/perl
# Rewrites a UTF-8 C++ source for a compiler that cannot compile narrow literals to code page
# 936 (clang accepts only UTF-8): the non-ASCII characters of every narrow string and character
# literal become octal escapes of their code-page-936 bytes, those of u8/u/U/L literals become
# universal character names, and those of comments are dropped. The result starts with a #line
# directive, so diagnostics and __FILE__ name the original file and line.
#
# Headers are compiled as they are, so a header that the source includes (directly or not)
# must hold no non-ASCII literal: one that does stops the build here rather than compiling to
# the wrong bytes. Raw string literals cannot take escapes, so a non-ASCII one stops it too.
#
#   perl cp936_literals.pl SOURCE OUTPUT DEPFILE INCLUDE_ROOT
# DEPFILE names the headers that were checked, so that the check runs again when one changes.
use strict;
use warnings;
use Cwd qw(abs_path);
use File::Basename qw(dirname);


@ARGV == 4 or die "usage: $0 SOURCE OUTPUT DEPFILE INCLUDE_ROOT\n";
my ($source, $output, $depfile, $include_root) = @ARGV;

sub slurp {
    my ($path) = @_;
    open(my $in, '<:raw', $path) or die "$path: $!\n";
    local $/;
    my $text = <$in>;
    close $in;
    return defined $text ? $text : '';
}

sub spew {
    my ($path, $text) = @_;
    # Written aside and renamed, so that a failed run leaves no output that looks up to date.
    my $partial = "$path.partial";
    open(my $out, '>:raw', $partial) or die "$partial: $!\n";
    print {$out} $text or die "$partial: $!\n";
    close $out or die "$partial: $!\n";
    rename($partial, $path) or die "$path: $!\n";
}

sub line_at {
    my ($text, $offset) = @_;
    return 1 + (substr($text, 0, $offset) =~ tr/\n//);
}

# The source cut into comments, literals and the rest, in order; joined they give the text.
sub pieces {
    my ($text, $path) = @_;
    my @pieces;
    pos($text) = 0;
    while (pos($text) < length $text) {
        my $at = pos($text);
        if ($text =~ m{\G(//[^\n]*|/\*.*?\*/)}gcs) {
            push @pieces, {kind => 'comment', text => $1, at => $at};
        } elsif ($text =~ m{\G((?:u8|u|U|L)?R"([^()\\\s"]{0,16})\(.*?\)\2")}gcs) {
            push @pieces, {kind => 'raw', text => $1, at => $at};
        } elsif ($text =~ m{\G((?:u8|u|U|L)?)(["'])((?:\\.|[^\\\n])*?)\2}gcs) {
            push @pieces, {kind => 'literal', prefix => $1, quote => $2, body => $3, at => $at};
        } elsif ($text =~ m{\G(\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*)}gc) {
            # A number, whose digit separators are no character literals.
            push @pieces, {kind => 'code', text => $1, at => $at};
        } elsif ($text =~ m{\G([A-Za-z_][A-Za-z0-9_]*|[\x00-\x7F])}gc) {
            push @pieces, {kind => 'code', text => $1, at => $at};
        } else {
            die "$path:" . line_at($text, $at)
              . ": a non-ASCII character outside any literal or comment\n";
        }
    }
    return @pieces;
}

sub non_ascii { return $_[0] =~ /[\x80-\xFF]/ }

sub literal_text {
    my ($piece) = @_;
    return $piece->{text} if exists $piece->{text};
    return $piece->{prefix} . $piece->{quote} . $piece->{body} . $piece->{quote};
}

# The code-page-936 bytes of each UTF-8 text, all converted by one run of iconv.
sub to_cp936 {
    my ($texts, $where) = @_;
    return () unless @$texts;
    my $batch = "$output.utf8";
    spew($batch, join("\n", @$texts) . "\n");
    open(my $iconv, '-|', 'iconv', '-f', 'UTF-8', '-t', 'CP936', $batch)
      or die "iconv: $!\n";
    binmode $iconv;
    local $/;
    my $converted = <$iconv>;
    my $ok = close $iconv;
    unlink $batch;
    if (!$ok) {
        # Name the first literal that code page 936 cannot hold.
        for my $i (0 .. $#$texts) {
            open(my $one, '-|', 'sh', '-c', 'printf %s "$1" | iconv -f UTF-8 -t CP936 >/dev/null 2>&1 && echo ok', 'sh', $texts->[$i])
              or die "iconv: $!\n";
            my $answer = <$one> // '';
            close $one;
            die "$where->[$i]: a literal that code page 936 cannot hold\n" unless $answer =~ /ok/;
        }
        die "$source: iconv failed\n";
    }
    $converted = '' unless defined $converted;
    my @lines = split /\n/, $converted, -1;
    pop @lines;
    @lines == @$texts or die "$source: iconv changed the number of lines\n";
    return @lines;
}

sub universal_character_names {
    my ($bytes, $where) = @_;
    my $characters = $bytes;
    utf8::decode($characters) or die "$where: a literal that is not UTF-8\n";
    $characters =~ s/([^\x00-\x7F])/ord($1) > 0xFFFF ? sprintf('\\U%08X', ord $1) : sprintf('\\u%04X', ord $1)/ge;
    return $characters;
}

my $text = slurp($source);
my @pieces = pieces($text, $source);

my (@narrow, @narrow_texts, @narrow_where);
for my $piece (@pieces) {
    my $where = "$source:" . line_at($text, $piece->{at});
    if ($piece->{kind} eq 'comment') {
        $piece->{text} =~ s/[\x80-\xFF]+/_/g;
    } elsif ($piece->{kind} eq 'raw') {
        die "$where: a raw string literal with non-ASCII characters cannot be escaped\n"
          if non_ascii($piece->{text});
    } elsif ($piece->{kind} eq 'literal' && non_ascii($piece->{body})) {
        # A line break would split the batch for iconv; a literal holds one only when spliced.
        die "$where: a literal with a line splice and non-ASCII characters\n"
          if $piece->{body} =~ /\n/;
        if ($piece->{prefix} ne '') {
            $piece->{body} = universal_character_names($piece->{body}, $where);
        } else {
            push @narrow, $piece;
            push @narrow_texts, $piece->{body};
            push @narrow_where, $where;
        }
    }
}

my @converted = to_cp936(\@narrow_texts, \@narrow_where);
for my $i (0 .. $#narrow) {
    # Octal escapes take at most three digits, so whatever follows one stays what it was.
    (my $escaped = $converted[$i]) =~ s/([\x80-\xFF])/sprintf('\\%03o', ord $1)/ge;
    $narrow[$i]{body} = $escaped;
}

# Every project header that the source reaches through quoted includes.
my @headers;
my %seen;
sub check_includes {
    my ($text, $path) = @_;
    while ($text =~ /^[ \t]*#[ \t]*include[ \t]*"([^"\n]+)"/mg) {
        my $name = $1;
        for my $dir (dirname($path), $include_root) {
            my $candidate = "$dir/$name";
            next unless -f $candidate;
            $candidate = abs_path($candidate);
            last if $seen{$candidate}++;
            push @headers, $candidate;
            my $header = slurp($candidate);
            for my $piece (pieces($header, $candidate)) {
                next if $piece->{kind} eq 'comment' || $piece->{kind} eq 'code';
                die "$candidate:" . line_at($header, $piece->{at})
                  . ": a header holds a non-ASCII literal, which only a source file can have"
                  . " compiled to code page 936; move it into a .cpp file\n"
                  if non_ascii(literal_text($piece));
            }
            check_includes($header, $candidate);
            last;
        }
    }
}
check_includes($text, abs_path($source));

(my $quoted_source = abs_path($source)) =~ s/([\\"])/\\$1/g;
spew($output, qq{#line 1 "$quoted_source"\n} . join('', map { literal_text($_) } @pieces));

sub make_escaped {
    (my $path = $_[0]) =~ s/\$/\$\$/g;
    $path =~ s/([ #])/\\$1/g;
    return $path;
}
spew($depfile, make_escaped($output) . ': ' . join(" \\\n  ", map { make_escaped($_) } abs_path($source), @headers) . "\n");
