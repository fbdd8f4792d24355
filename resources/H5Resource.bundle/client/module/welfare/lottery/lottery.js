// The draw page: "lottery/getLotteryIndex" gives the lottery's name, its prizes, the coins a
// draw costs, the draws left and the coins held; "lottery/draw" asks the account service for a
// draw, which it decides and pays for. The host's back button is locked only while a draw
// runs. The page moves on to the user's prizes ("gotoHistory") and the winners ("gotoPrize").
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const welfare = window.LumoraWelfare;
  const app = document.getElementById('app');

  const state = {index: null, drawing: false, parts: null};

  const load = kit.loader({
    into: app, path: 'lottery/getLotteryIndex',
    success: function (index) {
      state.index = index && typeof index === 'object' && !Array.isArray(index) ? index : {};
      show();
    }
  });
  kit.onReady(load);

  function prizesOf(index) {
    return Array.isArray(index.prizes) ? index.prizes.filter(function (p) { return p && typeof p === 'object'; }) : [];
  }

  function prizeLabel(prize) {
    return [kit.text(prize.prize_level).trim(), kit.text(prize.prize_name).trim()]
      .filter(function (part) { return part !== ''; }).join(' ');
  }

  function show() {
    const index = state.index;
    const name = kit.text(index.lottery_name).trim();
    if (name)
      kit.call('changeTitle', name);
    kit.clear(app);
    kit.setScreen('lottery');

    const figures = {
      left: kit.el('dd', {id: 'lottery-left'}),
      gold: kit.el('dd', {id: 'lottery-gold'}),
      cost: kit.el('dd', {id: 'lottery-cost'})
    };
    app.appendChild(kit.el('section', {className: 'kit-card lottery-head', attrs: {'aria-label': '抽奖'}}, [
      kit.el('h1', {text: name || '抽奖中心'}),
      kit.el('dl', {className: 'lottery-figures'}, [
        kit.el('div', {}, [kit.el('dt', {text: '剩余抽奖次数'}), figures.left]),
        kit.el('div', {}, [kit.el('dt', {text: '每次消耗金币'}), figures.cost]),
        kit.el('div', {}, [kit.el('dt', {text: '我的金币'}), figures.gold])
      ])
    ]));

    const prizes = prizesOf(index);
    const prizeList = kit.el('ul', {className: 'lottery-prizes', attrs: {'aria-label': '奖品'}});
    prizes.forEach(function (prize) {
      const label = prizeLabel(prize);
      const item = kit.el('li', {className: 'lottery-prize', attrs: {
        tabindex: '0', 'aria-label': label, 'data-prize-id': kit.text(prize.prize_id)
      }}, [
        welfare.picture(prize.img_url),
        kit.el('span', {className: 'lottery-prize-level', plain: prize.prize_level, attrs: {'aria-hidden': 'true'}}),
        kit.el('span', {plain: prize.prize_name, attrs: {'aria-hidden': 'true'}})
      ]);
      prizeList.appendChild(item);
    });
    const prizeSection = kit.el('section', {className: 'kit-card', attrs: {'aria-label': '奖品'}}, [
      kit.el('h2', {text: '奖品'}),
      prizes.length ? prizeList : kit.el('p', {className: 'kit-muted', text: '暂无奖品'})
    ]);
    app.appendChild(prizeSection);

    const drawButton = kit.button('抽奖', draw, {primary: true, block: true, className: 'lottery-draw'});
    drawButton.id = 'lottery-draw';
    const note = kit.el('p', {id: 'lottery-note', className: 'kit-muted lottery-note'});
    const historyButton = kit.button('抽奖记录', function () { leave('gotoHistory'); });
    const winnersButton = kit.button('中奖名单', function () { leave('gotoPrize'); });
    app.appendChild(kit.el('section', {className: 'kit-card'}, [
      drawButton, note,
      kit.el('div', {className: 'kit-actions-row lottery-links'}, [historyButton, winnersButton])
    ]));

    state.parts = {figures: figures, draw: drawButton, note: note, links: [historyButton, winnersButton], prizes: prizeList};
    showFigures();
  }

  function drawsLeft() {
    return Math.max(0, Math.trunc(kit.number(state.index.left_count)));
  }

  function showFigures() {
    const parts = state.parts;
    const index = state.index;
    parts.figures.left.textContent = String(drawsLeft());
    parts.figures.cost.textContent = String(kit.number(index.cost_gold));
    parts.figures.gold.textContent = String(kit.number(index.gold));
    const none = drawsLeft() === 0;
    kit.setEnabled(parts.draw, !none && !state.drawing);
    if (none && !state.drawing)
      parts.note.textContent = '您的抽奖次数已用完';
  }

  function leave(handler) {
    if (state.drawing)
      return;
    kit.call(handler);
  }

  // A draw: the back button locked while the account service decides, unlocked when it has
  // answered, whatever the answer.
  function draw(button) {
    if (state.drawing || drawsLeft() === 0)
      return;
    state.drawing = true;
    const parts = state.parts;
    parts.links.forEach(function (link) { kit.setEnabled(link, false); });
    Array.prototype.forEach.call(parts.prizes.children, function (node) { node.classList.remove('is-won'); });
    parts.note.textContent = '正在抽奖…';
    kit.setScreen('drawing');
    kit.call('lock');
    kit.request({
      method: 'post', path: 'lottery/draw', param: {}, button: button,
      success: function (outcome) {
        finish();
        outcome = outcome && typeof outcome === 'object' ? outcome : {};
        if (outcome.left_count !== undefined)
          state.index.left_count = outcome.left_count;
        if (outcome.gold !== undefined)
          state.index.gold = outcome.gold;
        showFigures();
        const prize = outcome.prize && typeof outcome.prize === 'object' ? outcome.prize : null;
        if (outcome.is_win === true && prize)
          won(prize);
        else
          lost();
      },
      failure: function (failure) {
        finish();
        showFigures();
        const message = kit.failureText(failure, '抽奖失败，请稍后再试');
        parts.note.textContent = '抽奖失败：' + message;
        kit.dialog({title: '抽奖失败', message: message});
      }
    });
  }

  function finish() {
    state.drawing = false;
    kit.call('unlock');
    kit.setScreen('lottery');
    state.parts.links.forEach(function (link) { kit.setEnabled(link, true); });
  }

  // After the last draw its outcome is said with why the button is now off.
  function usedUp() {
    return drawsLeft() === 0 ? '。您的抽奖次数已用完' : '';
  }

  function won(prize) {
    const label = prizeLabel(prize);
    const id = kit.text(prize.prize_id);
    Array.prototype.forEach.call(state.parts.prizes.children, function (node) {
      if (node.dataset.prizeId === id)
        node.classList.add('is-won');
    });
    state.parts.note.textContent = '恭喜您抽中' + label + usedUp();
    kit.dialog({
      title: '恭喜中奖',
      message: '恭喜您抽中' + label + '，可在抽奖记录中查看发放情况' + (usedUp() || '。'),
      actions: [
        {text: '确定', primary: true, cancel: true},
        {text: '抽奖记录', onPress: function () { leave('gotoHistory'); }, movesFocus: true}
      ]
    });
  }

  function lost() {
    state.parts.note.textContent = '很遗憾，这次没有抽中' + usedUp();
    kit.dialog({title: '未中奖', message: '很遗憾，这次没有抽中' + (usedUp() || '，再接再厉！')});
  }
})();
