// An announcement's body as the service sends it: plain text, or text with a few simple tags
// (paragraphs, line breaks, emphasis, lists, quotations, headings). The markup is read in an
// inert document, where nothing runs or loads, and only its text and the allowed tags are
// rebuilt in the page, without any attribute: scripts, handlers, links, pictures, frames and
// styles never reach it. A link keeps its text, a picture is left out.
(function () {
  'use strict';

  // Allowed tags and what each becomes; headings sit below the page's own headings.
  const KEPT = {
    P: 'p', DIV: 'p', BR: 'br', STRONG: 'strong', B: 'strong', EM: 'em', I: 'em', U: 'u', S: 's',
    UL: 'ul', OL: 'ol', LI: 'li', BLOCKQUOTE: 'blockquote',
    H1: 'h3', H2: 'h3', H3: 'h3', H4: 'h3', H5: 'h3', H6: 'h3'
  };
  // Left out with everything inside them: what runs, loads, asks for input or is not text.
  const DROPPED = new Set([
    'SCRIPT', 'STYLE', 'TEMPLATE', 'NOSCRIPT', 'IFRAME', 'FRAME', 'FRAMESET', 'OBJECT', 'EMBED',
    'APPLET', 'SVG', 'MATH', 'HEAD', 'TITLE', 'META', 'LINK', 'BASE', 'IMG', 'PICTURE', 'VIDEO',
    'AUDIO', 'SOURCE', 'TRACK', 'CANVAS', 'MAP', 'FORM', 'INPUT', 'BUTTON', 'SELECT', 'OPTION',
    'TEXTAREA', 'DIALOG'
  ]);
  // Deeper than this, what is left is kept as text.
  const MAX_DEPTH = 32;

  function looksLikeMarkup(text) {
    return /<\s*\/?\s*[a-zA-Z!]/.test(text);
  }

  function rebuild(from, into, depth) {
    for (let node = from.firstChild; node; node = node.nextSibling) {
      if (node.nodeType === Node.TEXT_NODE) {
        into.appendChild(document.createTextNode(node.nodeValue));
        continue;
      }
      if (node.nodeType !== Node.ELEMENT_NODE)
        continue;
      const tag = String(node.tagName).toUpperCase();
      if (DROPPED.has(tag))
        continue;
      if (depth >= MAX_DEPTH) {
        into.appendChild(document.createTextNode(node.textContent || ''));
        continue;
      }
      const kept = KEPT[tag];
      if (kept) {
        const made = document.createElement(kept);
        rebuild(node, made, depth + 1);
        into.appendChild(made);
      } else {
        // Any other tag (a link, a font, a table…) gives only what it holds.
        rebuild(node, into, depth + 1);
      }
    }
  }

  // Fills `container` with the body.
  function render(container, content) {
    const kit = window.LumoraKit;
    const text = kit.text(content);
    kit.clear(container);
    if (!looksLikeMarkup(text)) {
      kit.setText(container, text);
      return container;
    }
    container.classList.remove('kit-text');
    const parsed = new DOMParser().parseFromString(text, 'text/html');
    if (parsed && parsed.body)
      rebuild(parsed.body, container, 0);
    return container;
  }

  window.NoticeBody = {render: render, looksLikeMarkup: looksLikeMarkup};
})();
