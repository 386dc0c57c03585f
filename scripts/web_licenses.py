#!/usr/bin/env python3
"""Writes the page's licences page: every part compiled or shipped into the page, each with
its licence text in full. scripts/web.sh calls it:
    web_licenses.py OUT.html ID:NAME:WHAT:FILE...
ID is the part's anchor (the name scripts/web.sh builds the library under), NAME and WHAT
are shown, FILE holds the licence text (a Debian copyright file, or the game's LICENSE)."""
import html
import sys


def main(out, entries):
    parts = []
    for entry in entries:
        ident, name, what, path = entry.split(':', 3)
        with open(path, encoding='utf-8', errors='replace') as f:
            text = f.read()
        parts.append((ident, name, what, text))
    lines = ['<!doctype html>', '<html lang="en">', '<head>', '<meta charset="utf-8">',
             '<meta name="viewport" content="width=device-width, initial-scale=1">',
             '<title>Plinkerton: licences</title>',
             '<style>body { font: 15px sans-serif; max-width: 60em; margin: 1em auto; padding: 0 1em; }'
             ' pre { white-space: pre-wrap; font-size: 12px; background: #f4f4f4; padding: 0.8em; }</style>',
             '</head>', '<body>', '<h1>Plinkerton: licences</h1>',
             '<p>The page holds the game and these libraries, compiled into it, and these fonts and models,'
             ' shipped with it. Each one\'s licence follows in full.</p>', '<ul id="parts">']
    for ident, name, what, _ in parts:
        lines.append(f'<li><a href="#{html.escape(ident)}">{html.escape(name)}</a>: {html.escape(what)}</li>')
    lines.append('</ul>')
    for ident, name, what, text in parts:
        lines += [f'<section id="{html.escape(ident)}">', f'<h2>{html.escape(name)}</h2>',
                  f'<p>{html.escape(what)}</p>', f'<pre>{html.escape(text)}</pre>', '</section>']
    lines += ['</body>', '</html>', '']
    with open(out, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2:])
