#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
"""Every relative link and picture of the given Markdown files leads to a
file of the project, and a link to a section (file.md#section) to one of
that file's headings, as GitHub names their anchors. The Markdown is read
by cmark-gfm, GitHub's own parser; links and pictures written in HTML
count too. Links with a scheme (https:, mailto:) are not followed.

    links_test.py SOURCE_DIR [FILE.md...]

Without files: README.md, ARCHITECTURE.md, bench/results.md and every Markdown
file in docs/.
CMARK_GFM names the parser, when it is not cmark-gfm on the PATH.
"""
import glob
import html.parser
import os
import re
import subprocess
import sys
import urllib.parse
import xml.etree.ElementTree as ElementTree

NS = "{http://commonmark.org/xml/1.0}"


class HtmlLinks(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.found = []

    def handle_starttag(self, tag, attrs):
        wanted = {"img": "src", "a": "href"}.get(tag)
        for name, value in attrs:
            if name == wanted and value is not None:
                self.found.append(value)


def parsed(path):
    parser = os.environ.get("CMARK_GFM", "cmark-gfm")
    xml = subprocess.run([parser, "-e", "table", "-e", "autolink", "-t", "xml", path],
                         capture_output=True, check=True).stdout
    return ElementTree.fromstring(xml)


def destinations(document):
    for node in document.iter():
        if node.tag in (NS + "link", NS + "image"):
            yield node.get("destination")
        elif node.tag in (NS + "html_inline", NS + "html_block"):
            links = HtmlLinks()
            links.feed(node.text or "")
            yield from links.found


def anchors(document):
    """The anchors GitHub gives the headings: lower case, punctuation but
    hyphens and underscores dropped, spaces as hyphens, repeats numbered."""
    seen = {}
    for heading in document.iter(NS + "heading"):
        text = "".join(node.text or "" for node in heading.iter() if node.tag in (NS + "text", NS + "code"))
        slug = re.sub(r"[^\w\- ]", "", text.strip().lower()).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        yield slug if count == 0 else f"{slug}-{count}"


def broken_links(source_dir, markdown):
    root = os.path.realpath(source_dir)
    documents = {}

    def document(path):
        if path not in documents:
            documents[path] = parsed(path)
        return documents[path]

    for path in markdown:
        path = os.path.realpath(os.path.join(source_dir, path))
        if not os.path.isfile(path):
            yield f"there is no {os.path.relpath(path, root)}"
            continue
        for destination in destinations(document(path)):
            url = urllib.parse.urlsplit(destination)
            if url.scheme or url.netloc:
                continue
            target = os.path.realpath(os.path.join(os.path.dirname(path), urllib.parse.unquote(url.path))) \
                if url.path else path
            where = f"{os.path.relpath(path, root)}: {destination}"
            if os.path.commonpath([root, target]) != root:
                yield f"{where} leads out of the project"
            elif not os.path.exists(target):
                yield f"{where}: there is no {os.path.relpath(target, root)}"
            elif url.fragment and target.endswith(".md") and url.fragment not in anchors(document(target)):
                yield f"{where}: {os.path.relpath(target, root)} has no heading with that anchor"


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    source_dir = argv[1]
    docs = glob.glob(os.path.join(source_dir, "docs", "**", "*.md"), recursive=True)
    markdown = argv[2:] or ["README.md", "ARCHITECTURE.md", "bench/results.md"] + sorted(os.path.relpath(path, source_dir) for path in docs)
    broken = list(broken_links(source_dir, markdown))
    for link in broken:
        print("links: " + link, file=sys.stderr)
    if not broken:
        print(f"links: every relative link and picture leads somewhere, in {', '.join(markdown)}")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
